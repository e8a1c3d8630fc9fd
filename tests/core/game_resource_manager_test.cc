/*
 * Checks how GameResourceManager finds sprites, textures and templates by name in an asset bundle,
 * and how a resolver set on AssetLookup takes over the choice of bundle. The fixture writes a
 * small bundle with known content and opens it, so each lookup has a definite answer. An asset
 * that is not there gives null.
 */
#include "src/core/game_resource_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/core/asset_lookup.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::Util {
namespace {

class GameResourceManagerTest : public testing::BundleTest {
 protected:
  GameResourceManagerTest() {
    auto atlas = std::make_shared<engine::Texture2D>("atlas", 64, 64);
    engine::AssetBundleWriter writer("icons");
    // The atlas goes in as an asset of its own, besides being the sprites' texture, so that
    // GetTextureDirect can find it by name.
    writer.Add(*atlas);
    for (const char* name : {"icon_EXP_big", "icon_QLS_big", "icon_RUX_big", "Inventory_dummy_flower1",
                             "Inventory_dummy_flower2", "hud_icon_inventory", "Item_1234_name_Icon"}) {
      writer.Add(engine::Sprite(name, atlas, engine::Rect(0, 0, 8, 8)));
    }
    // The template is hidden, which lets the test below see that CreateObject makes the object
    // active.
    engine::ObjectTemplate hidden{"UI_Popup", [](engine::GameObject& root) {
                                    engine::GameObject::Create("Body", &root.transform());
                                  },
                                  false};
    // The bundle entry carries only the template's name; the function that builds the object comes
    // from this registry, so both are needed.
    engine::TemplateRegistry::Instance().Register(hidden);
    writer.Add(engine::TemplateAsset("UI_Popup"));
    Open(writer);
  }

  GameResourceManager& resources = GameResourceManager::Instance();
};

TEST_F(GameResourceManagerTest, ItemIconsAreSpritesByItemId) {
  // Some ids have fixed icons, and 0 and 999999999 share one. Other ids go into the name
  // Item_<id>_name_Icon: 1234 finds its sprite, while 5678 has none in the bundle and gives null.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "icon_EXP_big"},
      {999999999, "icon_EXP_big"},
      {4000, "icon_QLS_big"},
      {4001, "icon_RUX_big"},
      {10004, "Inventory_dummy_flower1"},
      {10005, "Inventory_dummy_flower2"},
      {999999998, "hud_icon_inventory"},
      {1234, "Item_1234_name_Icon"},
  };
  for (const auto& [id, name] : cases) {
    auto icon = resources.GetItemIcon(id);
    ASSERT_NE(icon, nullptr) << id;
    EXPECT_EQ(icon->name(), name);
  }
  EXPECT_EQ(resources.GetItemIcon(5678), nullptr);
  EXPECT_NE(resources.GetTextureDirect("atlas"), nullptr);
  EXPECT_EQ(resources.GetSpriteDirect("atlas"), nullptr) << "a texture is not a sprite";
}

TEST_F(GameResourceManagerTest, ObjectsAreBuiltActiveUnderTheirAssetName) {
  engine::GameObject* popup = resources.CreateObject("UI_Popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "UI_Popup");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popup->transform().parent(), nullptr);
  // Finding Body shows that the template's build function ran on the new object.
  EXPECT_NE(popup->transform().Find("Body"), nullptr);
  EXPECT_EQ(resources.CreateObject("UI_Missing"), nullptr);
}

TEST_F(GameResourceManagerTest, AnInstalledResolverDecidesWhichBundleAnswers) {
  int asked = 0;
  // A null from the resolver is final: the icon in the opened bundle is not used instead.
  AssetLookup::SetBundleResolver([&](std::string_view) -> engine::AssetBundle* {
    ++asked;
    return nullptr;
  });
  EXPECT_EQ(resources.GetItemIcon(0), nullptr);
  EXPECT_EQ(asked, 1);
  // Clearing the resolver brings the opened bundle back. It must also happen before the test ends,
  // because the resolver refers to the local asked.
  AssetLookup::SetBundleResolver(nullptr);
  EXPECT_NE(resources.GetItemIcon(0), nullptr);
}

}  // namespace
}  // namespace zarvo::vrell::Util
