/*
 * Builds the full map and the mini map under a bare host object and works their controls directly,
 * without opening a whole HUD. The full map tests switch group toggles and let time run, because
 * the logical state changes at once while the knob and bar follow over several frames. The mini
 * map test clicks icons by number and follows the single name label they share. Both maps are also
 * hidden through their game object, which resets or closes what was open.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/town/game_hud_full_map.h"
#include "src/town/game_hud_mini_map.h"
#include "tests/town/town_test.h"

namespace {

using zarvo::vrell::Ui::Common::Game_Hud_FullMap;
using zarvo::vrell::Ui::Common::Game_Hud_MiniMap;

class GameHudMapsTest : public town_test::TownTest {
 protected:
  GameHudMapsTest() {
    host = &engine::ui::CreateUiObject("MapHost", &root->transform());
  }
  // True only if every icon of the group is active, so one hidden icon is enough for false. A
  // group without icons would also count as shown.
  static bool IconShown(const Game_Hud_FullMap& map, int group) {
    for (const auto& icon : map._groupIcons[static_cast<std::size_t>(group)]) {
      if (!icon->gameObject().activeSelf()) return false;
    }
    return true;
  }
  static std::string BarSprite(const Game_Hud_FullMap& map, int group) {
    return map._img_Bars[static_cast<std::size_t>(group)]->sprite()->name();
  }
  static engine::Vector2 Knob(const Game_Hud_FullMap& map, int group) {
    return map._rect_Bars[static_cast<std::size_t>(group)]->anchoredPosition();
  }

  engine::GameObject* host = nullptr;
};

TEST_F(GameHudMapsTest, TheFullMapsTogglesHideTheirGroupsAndSlideTheirKnobs) {
  Game_Hud_FullMap& map = Game_Hud_FullMap::Build(*host);
  map.gameObject().SetActive(true);
  // Counts from 0, so the All toggle is checked along with the groups. A knob at x = -22 means on
  // and one at x = 22 means off.
  for (int group = 0; group < Game_Hud_FullMap::kGroups; ++group) {
    EXPECT_TRUE(map._toggles[static_cast<std::size_t>(group)]->isOn());
    EXPECT_EQ(Knob(map, group), engine::Vector2(-22, 0));
    EXPECT_EQ(BarSprite(map, group), "UI_FullMap_Toggle_On");
  }

  // All off: every icon and the hotel hide; each knob slides right and its bar
  // turns off once there; meanwhile the toggle takes no press.
  map._toggles[Game_Hud_FullMap::All]->set_isOn(false);
  // Starts at Town because All is the toggle just switched. The groups have to follow it at once,
  // before any time has run.
  for (int group = Game_Hud_FullMap::Town; group < Game_Hud_FullMap::kGroups; ++group) {
    EXPECT_FALSE(map._toggles[static_cast<std::size_t>(group)]->isOn());
    for (const auto& icon : map._groupIcons[static_cast<std::size_t>(group)]) EXPECT_FALSE(icon->gameObject().activeSelf());
  }
  // The hotel is held apart from the group icon lists, so the loop above doesn't cover it.
  EXPECT_FALSE(map._rect_Hotel->gameObject().activeSelf());
  EXPECT_FALSE(map._toggles[Game_Hud_FullMap::Fishing]->interactable());
  // At 0.15 s the knob is still on its way and the bar keeps its On sprite. After 0.45 s in all,
  // the slide is over and the sprite has changed.
  Run(0.15f);
  EXPECT_EQ(BarSprite(map, Game_Hud_FullMap::Fishing), "UI_FullMap_Toggle_On");
  Run(0.3f);
  for (int group = 0; group < Game_Hud_FullMap::kGroups; ++group) {
    EXPECT_EQ(Knob(map, group), engine::Vector2(22, 0)) << group;
    EXPECT_EQ(BarSprite(map, group), "UI_FullMap_Toggle_Off") << group;
    EXPECT_TRUE(map._toggles[static_cast<std::size_t>(group)]->interactable());
  }

  // One group on again shows that group only.
  map._toggles[Game_Hud_FullMap::Finance]->set_isOn(true);
  Run(0.4f);
  EXPECT_TRUE(IconShown(map, Game_Hud_FullMap::Finance));
  EXPECT_FALSE(IconShown(map, Game_Hud_FullMap::Town));
  EXPECT_EQ(Knob(map, Game_Hud_FullMap::Finance), engine::Vector2(-22, 0));

  // Shown again, the map starts with everything on.
  map.gameObject().SetActive(false);
  map.gameObject().SetActive(true);
  // No time has run since the map was shown, so the knob has to jump back to the on side instead
  // of sliding there.
  EXPECT_EQ(Knob(map, Game_Hud_FullMap::Town), engine::Vector2(-22, 0));
  EXPECT_TRUE(map._toggles[Game_Hud_FullMap::Town]->isOn());
}

TEST_F(GameHudMapsTest, TheFullMapZoomKeepsTheIconsAtTheirSize) {
  Game_Hud_FullMap& map = Game_Hud_FullMap::Build(*host);
  map.gameObject().SetActive(true);
  map._slider->set_value(1);
  // The content doubles and the icon panel inside shrinks by half, so 2 x 0.5 = 1 keeps the icons
  // at their drawn size.
  EXPECT_EQ(map._trans_Content->localScale(), engine::Vector3(2, 2, 0));
  EXPECT_EQ(map._trans_Icon_Panel->localScale(), engine::Vector3(0.5f, 0.5f, 0));
}

TEST_F(GameHudMapsTest, AMiniMapIconShowsItsNameAtItsPlace) {
  SetText("map_icon_VQbank", "Bank");
  Game_Hud_MiniMap& map = Game_Hud_MiniMap::Build(*host);
  EXPECT_FALSE(map._rect_Icon_Name->gameObject().activeSelf());
  map.OnClickBuildingIcon(3);
  EXPECT_TRUE(map._rect_Icon_Name->gameObject().activeSelf());
  EXPECT_TRUE(map._obj_Icon_CloseBtn->activeSelf());
  EXPECT_EQ(map._txt_Icon_Name->text(), "Bank");
  EXPECT_EQ(map._rect_Icon_Name->anchoredPosition(), map._icons[3]->anchoredPosition());

  // A number without an icon shows the label where it stands.
  map.OnClickBuildingIcon(40);
  EXPECT_EQ(map._txt_Icon_Name->text(), "Bank");
  EXPECT_TRUE(map._rect_Icon_Name->gameObject().activeSelf());
  map.OnClickCloseIcon();
  EXPECT_FALSE(map._rect_Icon_Name->gameObject().activeSelf());
  // Opens the label again so that hiding the panel has something to close. activeSelf reads the
  // label's own flag, so a hidden parent alone would not make the next check pass.
  map.OnClickBuildingIcon(0);
  map.gameObject().SetActive(false);  // hidden with the panel
  EXPECT_FALSE(map._rect_Icon_Name->gameObject().activeSelf());
}

}  // namespace
