#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Base of the things bundles and the built-in resources hold: a named asset.
// Assets are shared (std::shared_ptr): a loaded asset stays valid for as long
// as someone uses it, whatever happens to the bundle it came from.
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // Whether a load may hand this asset out; an asset that refers to something
  // outside its bundle (an object template) is unavailable while that is missing.
  virtual bool available() const { return true; }

 protected:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

 private:
  std::string name_;
};

// The first available asset of kind T among candidates, or null: what a load
// by name and kind gives when several assets share the name (a texture and
// its sprite).
template <typename T, typename Range>
std::shared_ptr<T> FirstAssetOf(const Range& candidates) {
  for (const std::shared_ptr<Asset>& asset : candidates) {
    if (auto found = std::dynamic_pointer_cast<T>(asset); found && found->available()) return found;
  }
  return nullptr;
}

}  // namespace engine
