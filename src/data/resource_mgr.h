#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/object.h"
#include "src/core/singleton.h"
#include "src/core/ordered_dictionary.h"

namespace zarvo::vrell::Data {

// The open asset bundles and where each named asset lives. The patcher
// registers every bundle it opens under its option group, with the asset
// names the bundle list declares; everyone else asks for an asset by name
// and kind alone. Bundles of another language than the current one are not
// served. The bundles belong to the engine; the registry decides when they
// are unloaded.
class ResourceMgr : public Util::Singleton<ResourceMgr> {
 public:
  struct BundleInfo {
    std::int32_t option = 0;
    std::string name;  // as registered
  };

  void Initialize() override;

  // Keeps the first open bundle of a name (in any letter case); the group
  // still lists every registration.
  void InsertAssetBundle(const std::string& bundleName, engine::AssetBundle* bundle, std::int32_t option);
  // An open bundle of that name, in any letter case, is registered.
  bool isExistAssetBundle(std::string_view bundleName) const;
  // Records the bundle's asset names, replacing its earlier list; the names
  // resolve to the bundle when it serves the current language.
  void InsertAssetbundleAssetNames(const std::string& bundleName, std::string_view commaSeparatedNames);

  // The language of a bundle is the second '-'-separated piece of its name:
  // "ko", "ja" or "en". Unknown: the bundle serves every language.
  static engine::SystemLanguage CheckAssetbundleLanguage(std::string_view bundleName);

  // The bundle that holds the asset (name matched exactly), or the empty text.
  std::string _GetAssetBundleNameByAssetName(std::string_view assetName) const;

  // Null when no open bundle of that name is registered, or it holds no
  // such asset of that kind.
  template <class T>
  std::shared_ptr<T> _Load(std::string_view bundleName, std::string_view assetName) const {
    const engine::AssetBundle* bundle = FindBundle(bundleName);
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> _LoadByAssetName(std::string_view assetName) const {
    return _Load<T>(_GetAssetBundleNameByAssetName(assetName), assetName);
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
    return _LoadByAssetName<T>(assetName);
  }

  // Unloads the group's bundles and forgets them; their asset names still
  // resolve, and load nothing until the group is registered again.
  void UnloadAssetBundleOptionGroup(std::int32_t option);
  // Unloads every bundle the engine has open and forgets all names.
  void UnloadAllAssetBundle();

  // Installs the registry as the core's asset lookup: every
  // Util::AssetLookup::LoadAsset then resolves its bundle through
  // _GetAssetBundleNameByAssetName.
  static void InstallAsAssetLookup();

 private:
  friend class Util::Singleton<ResourceMgr>;
  ResourceMgr() = default;

  // The open bundle registered under the name in any letter case, or null.
  engine::AssetBundle* FindBundle(std::string_view bundleName) const;
  // The bundle serves the language the client runs in.
  static bool ServesCurrentLanguage(std::string_view bundleName);

  // Keyed by the lower-cased name.
  std::map<std::string, engine::Handle<engine::AssetBundle>, std::less<>> dicAssetBundle;
  std::map<std::int32_t, std::vector<BundleInfo>> dicAssetBundleInfo;
  // In the order the bundles were first recorded, which the fallback scan follows.
  OrderedDictionary<std::string, std::vector<std::string>> dicAssetNames;
  std::map<std::string, std::string, std::less<>> dicAssetBundleName;
};

}  // namespace zarvo::vrell::Data
