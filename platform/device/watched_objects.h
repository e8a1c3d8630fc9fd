#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace device {

// Objects made for an owner elsewhere and watched here without keeping them alive.
template <typename T>
class WatchedObjects {
 public:
  template <typename... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    std::erase_if(objects_, [](const std::weak_ptr<T>& object) { return object.expired(); });
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    objects_.push_back(object);
    return object;
  }

  // The objects that are still alive, oldest first.
  std::vector<std::shared_ptr<T>> Alive() const {
    std::vector<std::shared_ptr<T>> alive;
    for (const auto& object : objects_) {
      if (auto strong = object.lock()) alive.push_back(std::move(strong));
    }
    return alive;
  }

 private:
  std::vector<std::weak_ptr<T>> objects_;
};

}  // namespace device
