/*
 * Keeps the registered asset bundles and the names of the assets in them, so that an asset can be
 * located by its name alone. A lookup goes from asset name to bundle name, then from the
 * lower-cased bundle name to its handle. Option numbers group bundles that are unloaded together.
 * InstallAsAssetLookup offers this path to Util::AssetLookup.
 */
#include "src/data/resource_mgr.h"

#include <algorithm>

#include "src/core/asset_lookup.h"
#include "src/data/game_set_mgr.h"

namespace zarvo::vrell::Data {

namespace {

// Only A to Z change; other bytes, such as those of UTF-8 text, pass through whatever the locale.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

engine::SystemLanguage CurrentLanguage() {
  // Before the settings exist the client runs in their default, Korean.
  const GameSetMgr* settings = GameSetMgr::Instance();
  return settings ? settings->Language() : engine::SystemLanguage::Korean;
}

// Empty pieces are kept and blanks are not trimmed: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty name.
std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t comma = names.find(',');
    pieces.emplace_back(names.substr(0, comma));
    if (comma == std::string_view::npos) return pieces;
    names.remove_prefix(comma + 1);
  }
}

}  // namespace

// Forgets the records without unloading a bundle, unlike UnloadAllAssetBundle.
void ResourceMgr::Initialize() {
  dicAssetBundle.clear();
  dicAssetBundleInfo.clear();
  dicAssetNames.clear();
  dicAssetBundleName.clear();
}

void ResourceMgr::InsertAssetBundle(const std::string& bundleName, engine::AssetBundle* bundle, std::int32_t option) {
  // Appended on each call, so a name registered twice is listed twice;
  // UnloadAssetBundleOptionGroup copes with that.
  dicAssetBundleInfo[option].push_back(BundleInfo{option, bundleName});
  // The first handle stays, unless its bundle was closed meanwhile: a closed
  // bundle must not keep an open one of the same name from being served.
  engine::Handle<engine::AssetBundle>& kept = dicAssetBundle[AsciiLower(bundleName)];
  if (!kept) kept = bundle;
}

// False also for a registered bundle that has been closed since.
bool ResourceMgr::isExistAssetBundle(std::string_view bundleName) const { return FindBundle(bundleName) != nullptr; }

void ResourceMgr::InsertAssetbundleAssetNames(const std::string& bundleName, std::string_view commaSeparatedNames) {
  std::vector<std::string> names = SplitNames(commaSeparatedNames);
  if (ServesCurrentLanguage(bundleName)) {
    // When two served bundles list the same asset name, the one recorded last wins.
    for (const std::string& name : names) dicAssetBundleName.insert_or_assign(name, bundleName);
  }
  // Recorded for bundles of other languages too, which the search in
  // _GetAssetBundleNameByAssetName relies on. The move has to come after the loop that reads the
  // names.
  dicAssetNames.insert_or_assign(bundleName, std::move(names));
}

// Only the piece after the first dash counts, and its case matters: "ui-ko-01" is Korean, while
// "ui-hd-ko" and "ui-KO" are Unknown. Without a second dash the piece runs to the end of the name,
// because substr cuts the oversized length.
engine::SystemLanguage ResourceMgr::CheckAssetbundleLanguage(std::string_view bundleName) {
  const std::size_t dash = bundleName.find('-');
  if (dash == std::string_view::npos) return engine::SystemLanguage::Unknown;
  const std::string_view piece = bundleName.substr(dash + 1, bundleName.find('-', dash + 1) - (dash + 1));
  if (piece == "ko") return engine::SystemLanguage::Korean;
  if (piece == "ja") return engine::SystemLanguage::Japanese;
  if (piece == "en") return engine::SystemLanguage::English;
  return engine::SystemLanguage::Unknown;
}

std::string ResourceMgr::_GetAssetBundleNameByAssetName(std::string_view assetName) const {
  if (const auto found = dicAssetBundleName.find(assetName); found != dicAssetBundleName.end()) return found->second;
  // Names recorded while another language was current.
  for (const auto& [bundleName, names] : dicAssetNames) {
    if (std::ranges::find(names, assetName) != names.end() && ServesCurrentLanguage(bundleName)) return bundleName;
  }
  return {};
}

// The recorded asset names stay, so an asset of an unloaded bundle still resolves to a bundle
// name, but FindBundle returns null until that bundle is inserted again.
void ResourceMgr::UnloadAssetBundleOptionGroup(std::int32_t option) {
  const auto group = dicAssetBundleInfo.find(option);
  if (group == dicAssetBundleInfo.end()) return;
  for (const BundleInfo& info : group->second) {
    const auto registered = dicAssetBundle.find(AsciiLower(info.name));
    // The name may be gone already, either listed twice in this group or unloaded through another
    // option.
    if (registered == dicAssetBundle.end()) continue;
    if (engine::AssetBundle* bundle = registered->second.get()) bundle->Unload(true);
    dicAssetBundle.erase(registered);
  }
  dicAssetBundleInfo.erase(group);
}

void ResourceMgr::UnloadAllAssetBundle() {
  // The handles are needed for unloading, so the maps are cleared only afterwards. A handle whose
  // bundle was closed yields null and is skipped.
  for (const auto& [name, handle] : dicAssetBundle) {
    if (engine::AssetBundle* bundle = handle.get()) bundle->Unload(true);
  }
  dicAssetBundle.clear();
  dicAssetBundleInfo.clear();
  dicAssetNames.clear();
  dicAssetBundleName.clear();
  // Also those opened without being registered.
  engine::AssetBundle::UnloadAllAssetBundles(true);
}

void ResourceMgr::InstallAsAssetLookup() {
  // The resolver captures nothing and asks for the instance at each lookup, so it sees the
  // registrations current at that moment.
  Util::AssetLookup::SetBundleResolver([](std::string_view assetName) -> engine::AssetBundle* {
    const ResourceMgr& registry = Instance();
    return registry.FindBundle(registry._GetAssetBundleNameByAssetName(assetName));
  });
}

// Null means either that the name is not registered or that its bundle has been closed.
engine::AssetBundle* ResourceMgr::FindBundle(std::string_view bundleName) const {
  const auto found = dicAssetBundle.find(AsciiLower(bundleName));
  return found == dicAssetBundle.end() ? nullptr : found->second.get();
}

// A bundle without a recognised language piece serves each language.
bool ResourceMgr::ServesCurrentLanguage(std::string_view bundleName) {
  const engine::SystemLanguage language = CheckAssetbundleLanguage(bundleName);
  return language == engine::SystemLanguage::Unknown || language == CurrentLanguage();
}

}  // namespace zarvo::vrell::Data
