#include "src/data/resource_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"
#include "src/core/asset_lookup.h"
#include "src/data/game_set_mgr.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::Data {
namespace {

using engine::SystemLanguage;

class ResourceMgrTest : public testing::BundleTest {
 protected:
  ~ResourceMgrTest() override { Util::AssetLookup::SetBundleResolver({}); }

  // An open bundle of text assets, named for the engine (each open bundle
  // needs a name of its own); the registry may know it under another name.
  static engine::AssetBundle* Bundle(const std::string& engineName, const std::map<std::string, std::string>& texts) {
    engine::AssetBundleWriter writer(engineName);
    for (const auto& [name, text] : texts) writer.Add(engine::TextAsset(name, text));
    return Open(writer);
  }

  // The text the registry serves under the name, or "(none)".
  std::string Text(std::string_view assetName) const {
    const auto asset = registry.LoadAsset<engine::TextAsset>(assetName);
    return asset ? asset->text() : "(none)";
  }

  GameSetMgr& Settings() { return engine::GameObject::Create("GameSetMgr").AddComponent<GameSetMgr>(); }

  ResourceMgr& registry = ResourceMgr::Instance();
};

TEST_F(ResourceMgrTest, BundleNamesIgnoreLetterCaseWhileAssetNamesMatchExactly) {
  registry.InsertAssetBundle("UI_Main", Bundle("ui_main", {{"Strings", "main"}}), 0);
  registry.InsertAssetbundleAssetNames("UI_Main", "Strings,Icon");
  registry.InsertAssetbundleAssetNames("ui_sound", "world_bgm");  // listed, never opened

  for (const char* name : {"UI_Main", "ui_main", "UI_MAIN"}) EXPECT_TRUE(registry.isExistAssetBundle(name)) << name;
  EXPECT_FALSE(registry.isExistAssetBundle("ui_main2"));
  EXPECT_FALSE(registry.isExistAssetBundle("ui_sound"));

  const auto direct = registry._Load<engine::TextAsset>("uI_mAiN", "Strings");
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->text(), "main");
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("Strings"), "UI_Main") << "the name as registered";
  EXPECT_EQ(Text("Strings"), "main");

  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("strings"), "");
  EXPECT_EQ(Text("strings"), "(none)");
  EXPECT_EQ(Text("Unnamed"), "(none)") << "no list names it";
  EXPECT_EQ(Text("Icon"), "(none)") << "listed, but the bundle has no such asset";
  EXPECT_EQ(registry.LoadAsset<engine::Sprite>("Strings"), nullptr) << "not a sprite";
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("world_bgm"), "ui_sound");
  EXPECT_EQ(registry.LoadAsset<engine::TextAsset>("world_bgm"), nullptr) << "its bundle is not open";
}

TEST_F(ResourceMgrTest, RepeatedRegistrationKeepsTheFirstOpenBundleAndStillJoinsTheGroup) {
  engine::AssetBundle* first = Bundle("ui_main_a", {{"Strings", "first"}});
  engine::AssetBundle* second = Bundle("ui_main_b", {{"Strings", "second"}});
  const engine::Handle<engine::AssetBundle> firstHandle(first), secondHandle(second);
  registry.InsertAssetBundle("UI_Main", first, 0);
  registry.InsertAssetBundle("ui_main", second, 1);
  registry.InsertAssetbundleAssetNames("UI_Main", "Strings");
  EXPECT_EQ(Text("Strings"), "first");

  // The second registration joined group 1, so unloading that group closes
  // the bundle the name stands for.
  registry.UnloadAssetBundleOptionGroup(1);
  EXPECT_FALSE(firstHandle);
  EXPECT_TRUE(secondHandle) << "never kept, so never unloaded";
  EXPECT_FALSE(registry.isExistAssetBundle("UI_Main"));
  EXPECT_EQ(Text("Strings"), "(none)");

  // A kept bundle closed elsewhere gives way to the next one registered.
  engine::AssetBundle* third = Bundle("ui_main_c", {{"Strings", "third"}});
  registry.InsertAssetBundle("UI_Main", third, 0);
  EXPECT_EQ(Text("Strings"), "third");
  third->Unload(true);
  EXPECT_FALSE(registry.isExistAssetBundle("UI_Main"));
  EXPECT_EQ(Text("Strings"), "(none)");
  registry.InsertAssetBundle("ui_main", second, 0);
  EXPECT_TRUE(registry.isExistAssetBundle("UI_Main"));
  EXPECT_EQ(Text("Strings"), "second");
}

TEST_F(ResourceMgrTest, TheListRecordedLastNamesTheBundle) {
  registry.InsertAssetBundle("ui_a", Bundle("ui_a", {{"Shared", "a"}, {"OnlyA", "only a"}}), 0);
  registry.InsertAssetBundle("ui_b", Bundle("ui_b", {{"Shared", "b"}}), 0);
  registry.InsertAssetbundleAssetNames("ui_a", "Shared,OnlyA");
  registry.InsertAssetbundleAssetNames("ui_b", "Shared");
  EXPECT_EQ(Text("Shared"), "b");
  EXPECT_EQ(Text("OnlyA"), "only a");

  registry.InsertAssetbundleAssetNames("ui_a", "Shared");
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("Shared"), "ui_a");
  EXPECT_EQ(Text("Shared"), "a");
}

TEST_F(ResourceMgrTest, AnUnloadedGroupServesNothingUntilItIsRegisteredAgain) {
  const std::map<std::string, std::string> lobbyTexts = {{"LobbyBg", "lobby"}};
  registry.InsertAssetBundle("ui_main", Bundle("ui_main", {{"Strings", "main"}}), 0);
  const engine::Handle<engine::AssetBundle> lobby(Bundle("lobby", lobbyTexts));
  registry.InsertAssetBundle("lobby", lobby.get(), 1);
  registry.InsertAssetbundleAssetNames("ui_main", "Strings");
  registry.InsertAssetbundleAssetNames("lobby", "LobbyBg");
  EXPECT_EQ(Text("LobbyBg"), "lobby");

  registry.UnloadAssetBundleOptionGroup(1);
  EXPECT_FALSE(lobby) << "the bundle is closed";
  EXPECT_FALSE(registry.isExistAssetBundle("lobby"));
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("LobbyBg"), "lobby") << "the names stay";
  EXPECT_EQ(Text("LobbyBg"), "(none)");
  EXPECT_EQ(Text("Strings"), "main") << "other groups stay";

  registry.UnloadAssetBundleOptionGroup(1);  // no longer a group
  registry.UnloadAssetBundleOptionGroup(7);  // never one
  EXPECT_EQ(Text("Strings"), "main");

  registry.InsertAssetBundle("lobby", Bundle("lobby", lobbyTexts), 1);
  EXPECT_EQ(Text("LobbyBg"), "lobby");
}

TEST_F(ResourceMgrTest, TheSecondPieceOfTheNameIsTheLanguage) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ui-ko", SystemLanguage::Korean},    {"ui-ja", SystemLanguage::Japanese}, {"ui-en", SystemLanguage::English},
      {"ui-ko-hd", SystemLanguage::Korean}, {"ui-kor", SystemLanguage::Unknown}, {"ui_ko", SystemLanguage::Unknown},
      {"ui-KO", SystemLanguage::Unknown},   {"ui", SystemLanguage::Unknown},     {"ui-", SystemLanguage::Unknown},
      {"ko-en", SystemLanguage::English},   {"", SystemLanguage::Unknown},
  };
  for (const auto& [name, language] : cases) {
    EXPECT_EQ(ResourceMgr::CheckAssetbundleLanguage(name), language) << name;
  }
}

TEST_F(ResourceMgrTest, BundlesOfAnotherLanguageAreNeitherEnteredNorFoundByTheScan) {
  GameSetMgr& settings = Settings();
  ASSERT_EQ(settings.Language(), SystemLanguage::Korean);
  registry.InsertAssetBundle("ui-ja", Bundle("ui-ja", {{"Title", "ja"}, {"JaOnly", "ja only"}}), 0);
  registry.InsertAssetBundle("ui-ko", Bundle("ui-ko", {{"Title", "ko"}}), 0);
  registry.InsertAssetBundle("ui-en", Bundle("ui-en", {{"Title", "en"}}), 0);
  registry.InsertAssetBundle("ui_common", Bundle("ui_common", {{"Common", "any"}}), 0);
  // The Japanese list comes first, so a scan in recording order meets it first.
  registry.InsertAssetbundleAssetNames("ui-ja", "Title,JaOnly");
  registry.InsertAssetbundleAssetNames("ui-ko", "Title");
  registry.InsertAssetbundleAssetNames("ui-en", "Title");
  registry.InsertAssetbundleAssetNames("ui_common", "Common");

  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("Title"), "ui-ko");
  EXPECT_EQ(Text("Title"), "ko");
  EXPECT_EQ(Text("Common"), "any");
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("JaOnly"), "");
  EXPECT_EQ(Text("JaOnly"), "(none)");

  // The scan reads the language at the time of the lookup.
  settings.SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(registry._GetAssetBundleNameByAssetName("JaOnly"), "ui-ja");
  EXPECT_EQ(Text("JaOnly"), "ja only");
}

TEST_F(ResourceMgrTest, WithoutSettingsTheKoreanVariantsServe) {
  ASSERT_EQ(GameSetMgr::Instance(), nullptr);
  registry.InsertAssetBundle("ui-en", Bundle("ui-en", {{"Title", "en"}}), 0);
  registry.InsertAssetBundle("ui-ko", Bundle("ui-ko", {{"Title", "ko"}}), 0);
  registry.InsertAssetbundleAssetNames("ui-ko", "Title");
  registry.InsertAssetbundleAssetNames("ui-en", "Title");
  EXPECT_EQ(Text("Title"), "ko");
}

TEST_F(ResourceMgrTest, UnloadingEverythingClosesEveryBundleAndForgetsEveryName) {
  const engine::Handle<engine::AssetBundle> main(Bundle("ui_main", {{"Strings", "main"}}));
  const engine::Handle<engine::AssetBundle> lobby(Bundle("lobby", {{"LobbyBg", "lobby"}}));
  const engine::Handle<engine::AssetBundle> stray(Bundle("stray", {{"Stray", "stray"}}));
  registry.InsertAssetBundle("UI_Main", main.get(), 0);
  registry.InsertAssetBundle("lobby", lobby.get(), 1);
  registry.InsertAssetbundleAssetNames("UI_Main", "Strings");
  registry.InsertAssetbundleAssetNames("lobby", "LobbyBg");
  registry.InsertAssetbundleAssetNames("listed_only", "Listed");

  registry.UnloadAllAssetBundle();
  EXPECT_FALSE(main);
  EXPECT_FALSE(lobby);
  EXPECT_FALSE(stray) << "open but never registered";
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  for (const char* asset : {"Strings", "LobbyBg", "Listed"}) {
    EXPECT_EQ(registry._GetAssetBundleNameByAssetName(asset), "") << asset;
  }
  EXPECT_FALSE(registry.isExistAssetBundle("ui_main"));

  // The groups are gone too: a new registration starts afresh and unloading
  // an old group leaves it alone.
  const engine::Handle<engine::AssetBundle> again(Bundle("ui_main", {{"Strings", "again"}}));
  registry.InsertAssetBundle("UI_Main", again.get(), 2);
  registry.InsertAssetbundleAssetNames("UI_Main", "Strings");
  registry.UnloadAssetBundleOptionGroup(0);
  EXPECT_TRUE(again);
  EXPECT_EQ(Text("Strings"), "again");
}

TEST_F(ResourceMgrTest, InstalledAsTheAssetLookupTheRegistryChoosesTheBundle) {
  engine::AssetBundle* english = Bundle("ui-en", {{"Title", "en"}});
  engine::AssetBundle* korean = Bundle("ui-ko", {{"Title", "ko"}});
  registry.InsertAssetBundle("ui-en", english, 0);
  registry.InsertAssetBundle("ui-ko", korean, 0);
  registry.InsertAssetbundleAssetNames("ui-en", "Title");
  registry.InsertAssetbundleAssetNames("ui-ko", "Title");

  const auto before = Util::AssetLookup::LoadAsset<engine::TextAsset>("Title");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->text(), "en") << "the default search takes the first open bundle";

  ResourceMgr::InstallAsAssetLookup();
  const auto after = Util::AssetLookup::LoadAsset<engine::TextAsset>("Title");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->text(), "ko");
  EXPECT_EQ(Util::AssetLookup::LoadAsset<engine::TextAsset>("Unnamed"), nullptr);
}

}  // namespace
}  // namespace zarvo::vrell::Data
