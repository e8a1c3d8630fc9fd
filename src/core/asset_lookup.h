#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/asset_bundle.h"

namespace zarvo::vrell::Util {

// Where the core finds downloaded assets by name. The resource registry of
// the data layer installs itself at assembly; until then, and in tests of the
// core alone, the first open bundle holding the name answers.
class AssetLookup {
 public:
  // The open bundle that holds the named asset, or null.
  using BundleResolver = std::function<engine::AssetBundle*(std::string_view assetName)>;

  // An empty resolver restores the default search.
  static void SetBundleResolver(BundleResolver resolver);

  // The asset of that name and kind from the bundle that holds the name; null
  // when no open bundle does or it holds no such asset.
  template <typename T>
  static std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    engine::AssetBundle* bundle = FindBundle(assetName);
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
  }

 private:
  static engine::AssetBundle* FindBundle(std::string_view assetName);
};

}  // namespace zarvo::vrell::Util
