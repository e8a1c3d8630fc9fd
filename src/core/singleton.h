#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zarvo::vrell::Util {

// Every plain singleton made so far, so a run (a test, the app at exit) can
// end them all and the next run starts fresh.
class SingletonRegistry {
 public:
  static void Add(std::function<void()> release) { Releasers().push_back(std::move(release)); }
  // Ends every plain singleton, the latest made first.
  static void ReleaseAll() {
    auto releasers = std::move(Releasers());
    Releasers().clear();
    for (auto it = releasers.rbegin(); it != releasers.rend(); ++it) (*it)();
  }

 private:
  static std::vector<std::function<void()>>& Releasers() {
    static std::vector<std::function<void()>> releasers;
    return releasers;
  }
};

// A plain singleton, made on first access, which then runs its Initialize.
// No locking: first touched on the main thread. A T with a private
// constructor names Singleton<T> a friend.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_.reset(new T());  // owned at once by instance_
      SingletonRegistry::Add([] { instance_.reset(); });
      instance_->Initialize();
    }
    return *instance_;
  }
  static bool Exists() { return instance_ != nullptr; }

  virtual void Initialize() {}
  virtual ~Singleton() = default;

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace zarvo::vrell::Util
