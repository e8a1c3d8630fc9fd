#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/object.h"

namespace engine {

// An open bundle file: named assets (text and binary files, textures,
// sprites, audio clips, materials, object templates). Opened bundles belong
// to the process until unloaded; hold them by Handle, which reads as absent
// once the bundle is unloaded. Assets are shared, so one already loaded stays
// valid after its bundle is unloaded. Names are matched exactly.
class AssetBundle final : public Object {
 public:
  struct LoadResult {
    AssetBundle* bundle = nullptr;  // null on failure
    std::string error;              // why it failed
    explicit operator bool() const { return bundle != nullptr; }
  };

  // A missing, unreadable, corrupt or truncated file, or a bundle of a name
  // already open, gives an error and opens nothing.
  static LoadResult LoadFromFile(const std::string& path);
  static LoadResult LoadFromMemory(std::span<const std::uint8_t> bytes);
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  const std::string& name() const { return name_; }
  bool Contains(std::string_view assetName) const;
  // Each name once, in the bundle's order.
  std::vector<std::string> GetAllAssetNames() const;

  // Null when the bundle has no available asset of that name and kind.
  template <typename T = Asset>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
    std::vector<std::shared_ptr<Asset>> named;
    for (const auto& asset : assets_) {
      if (asset->name() == assetName) named.push_back(asset);
    }
    return FirstAssetOf<T>(named);
  }

  template <typename T = Asset>
  std::vector<std::shared_ptr<T>> LoadAllAssets() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& asset : assets_) {
      if (auto found = FirstAssetOf<T>(std::span(&asset, 1))) out.push_back(std::move(found));
    }
    return out;
  }

  // Closes the bundle, which is destroyed: its handles read as absent. Assets
  // handed out before stay valid whatever the flag says, since they are shared.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle(std::string name, std::vector<std::shared_ptr<Asset>> assets);
  static LoadResult Open(std::span<const std::uint8_t> bytes);

  std::string name_;
  std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace engine
