/*
 * Checks what a new level or more experience does to the stored avatar, the level-up panel, the
 * own actor and the HUD. The tests enter through PlayerData::UpDateExp(level, exp) or read the
 * level values straight from PlayerData. The fixture registers the stat tables and installs the
 * level-up handling before it creates the pawn, and HudLevelUpTest then opens the HUD on top. The
 * game state matters: a test that wants the actor raised has to set STATE_WORLD first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "src/core/game_state_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/pop_effect.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_assembly.h"
#include "tests/world/pooled_world_fixture.h"
#include "tests/world/stat_tables.h"

namespace zarvo::vrell::World {
namespace {

using Player::PlayerData;

// The player at level 1 in the world, with the stat tables registered: base
// energy 100, and 4.9 more at level 3.
class LevelUpTest : public world_test::PooledWorldTest {
 protected:
  // The pawn gets the same user id as PlayerData, 1000. No stat is passed for it, yet its actor
  // has one, at level 1.
  LevelUpTest() {
    world_test::RegisterStatTables();
    WorldAssembly::InstallLevelUp();
    PlayerData& player = PlayerData::Instance();
    player.id = 1000;
    player.avatars[1].level = 1;
    pawn = GameManager::WorldActorMgr::Instance().CreatePlayer(1000, 1, 1, nullptr);
  }
  // The energy source is static on PopEffect, so it is cleared here and does not carry over into
  // the next test.
  ~LevelUpTest() override { Ui::Common::PopEffect::SetLevelEnergySource(nullptr); }

  std::shared_ptr<Shared::WorldPawn> pawn;
};

TEST_F(LevelUpTest, ANewLevelShowsThePanelWithItsEnergyAndRaisesTheOwnActorInTheWorld) {
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  // Well below the maximum, so that the refill can be seen.
  pawn->world_actor->actor_stat->curr_energy = 10;
  PlayerData::Instance().UpDateExp(3, 250);

  EXPECT_TRUE(Shown("UI_EffectPopup/obj_LvUp_Content"));
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_Current_Lv"), "3");
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_BaseEnergy"), "100");
  // Both figures drop the fraction: 4.9 shows as 4, and 104.9 as 104, so the panel's sum still
  // adds up.
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_NewEnergy"), "4");
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_TotalEnergy"), "104");
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->level, 3);
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->exp, 250);
  const Shared::ActorStat& stat = *pawn->world_actor->actor_stat;
  EXPECT_EQ(stat.level, 3);
  EXPECT_FLOAT_EQ(stat.curr_energy, stat.max_energy) << "a level-up refills the energy";
}

TEST_F(LevelUpTest, LevelValuesAddTheLevelsWeightToTheBaseAndTruncate) {
  const PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.GetEnergy(3), 104);  // 100 + 4.9
  EXPECT_EQ(player.GetSpeed(3), 5);     // 5 + 0.5
  EXPECT_EQ(player.GetEnergy(2), 100) << "a level without a row adds nothing";
}

TEST_F(LevelUpTest, AWeightThatIsNoNumberOrPastWhatAStatHoldsAddsNothing) {
  Shared::AvatarLevelTableInfo levels;
  const float inf = std::numeric_limits<float>::infinity();
  // Converting a float that is not a number, or that is outside the integer's range, is undefined
  // in C++. Such weights therefore have to be dropped before the conversion, which leaves the base
  // values 100 and 5.
  levels.rows = std::vector<Shared::avatar_level_spec>{{4, 4, 0, 0, std::numeric_limits<float>::quiet_NaN(), inf, 0},
                                                       {5, 5, 0, 0, 1e30f, -inf, 0}};
  Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<Table::AvatarLevelTable>(std::move(levels)));
  const PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.GetEnergy(4), 100);
  EXPECT_EQ(player.GetSpeed(4), 5);
  EXPECT_EQ(player.GetEnergy(5), 100);
  EXPECT_EQ(player.GetSpeed(5), 5);
}

TEST_F(LevelUpTest, OutsideTheWorldOrAtTheSameLevelTheActorIsLeftAlone) {
  PlayerData::Instance().UpDateExp(3, 250);  // the title state
  EXPECT_EQ(pawn->world_actor->actor_stat->level, 1);

  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  // Closes the panel that the first call opened, so that finding it hidden below means the second
  // call did not open it. The stored avatar is already at level 3 by then, so going from 250 to
  // 260 is no new level.
  Ui::UiRoot::inst->UiClose(Common::Ui_Type::Ui_Effect_Popup);
  PlayerData::Instance().UpDateExp(3, 260);
  EXPECT_FALSE(Shown("UI_EffectPopup"));
  EXPECT_EQ(pawn->world_actor->actor_stat->level, 1);
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->exp, 260);
}

// The same with the HUD open at level 3 with 32 experience: 2 of the 10 the
// last level shows.
class HudLevelUpTest : public LevelUpTest {
 protected:
  HudLevelUpTest() {
    LoadBundleNamed("hud_test", {"UI_Main_Hud_New"});
    WorldAssembly::InstallHud();
    // Level 3 begins at 30 experience, so 32 shows as 2 / 10 and a bar of 0.2, and 35 as 5 / 10.
    PlayerData::Instance().avatars[1] = Shared::AvatarData(0, 1, 32, 3, 0, 0, 0, 0, 0);
    hud = Ui::UiRoot::inst->UiOpen<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud);
    hud->SetData();
  }
  static std::string Profile(const std::string& part) {
    return TextAt("uiParentTop/UI_Main_Hud_New/Game_Hud_Profile/" + part);
  }
  float Bar() const { return hud->_Gamem_Hud_Profile->Img_ExpBar->fillAmount(); }

  Ui::Game_Hud* hud = nullptr;
};

TEST_F(HudLevelUpTest, TheHudTakesTheNewLevelWhenThePanelIsConfirmed) {
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(Profile("Txt_Lv"), "3");
  EXPECT_EQ(Profile("Txt_Exp"), "2 / 10");
  EXPECT_FLOAT_EQ(Bar(), 0.2f);

  // Puts the avatar and the HUD back to level 1, so that the next call is a rise and opens the
  // panel.
  PlayerData::Instance().avatars[1].level = 1;
  hud->ChangeLv(1);
  PlayerData::Instance().UpDateExp(3, 35);
  Run(0.5f);
  EXPECT_EQ(Profile("Txt_Lv"), "1") << "the old level until the player confirms";

  ASSERT_TRUE(Click("UI_EffectPopup/btn_Confirm"));
  EXPECT_EQ(Profile("Txt_Lv"), "3");
  EXPECT_EQ(Profile("Txt_Exp"), "5 / 10");
  Run(0.2f);
  // The bar's final value is 0.5, so anything above it can only come from the fill to the end of
  // the old level.
  EXPECT_GT(Bar(), 0.5f) << "the bar first fills to the end";
  Run(0.3f);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
}

TEST_F(HudLevelUpTest, ExperienceWithinTheLevelRedrawsTheBarAtOnce) {
  ASSERT_NE(hud, nullptr);
  PlayerData::Instance().UpDateExp(3, 38);
  EXPECT_FALSE(Shown("UI_EffectPopup"));
  EXPECT_EQ(Profile("Txt_Exp"), "8 / 10");
  // The text is right at once, while the bar is given time to reach its new value.
  Run(0.4f);
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
}

}  // namespace
}  // namespace zarvo::vrell::World
