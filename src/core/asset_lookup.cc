/*
 * Chooses the open bundle that answers for an asset name, from one process-wide resolver or,
 * without one, a scan of the loaded bundles.
 */
#include "src/core/asset_lookup.h"

#include <utility>

namespace zarvo::vrell::Util {

namespace {

AssetLookup::BundleResolver& Resolver() {
  static AssetLookup::BundleResolver resolver;
  return resolver;
}

}  // namespace

void AssetLookup::SetBundleResolver(BundleResolver resolver) { Resolver() = std::move(resolver); }

engine::AssetBundle* AssetLookup::FindBundle(std::string_view assetName) {
  // A null from the resolver is final; the scan is not tried after it.
  if (const BundleResolver& resolver = Resolver()) return resolver(assetName);
  for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
    if (bundle->Contains(assetName)) return bundle;
  }
  return nullptr;
}

}  // namespace zarvo::vrell::Util
