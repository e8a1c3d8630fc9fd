#include "app/client_scene.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::GameStateMgr;

class ClientSceneTest : public testing::CoreTest {};

TEST_F(ClientSceneTest, TheAssembledClientReachesTitle) {
  // The title runs the texts in Korean on a Korean device, in English elsewhere.
  engine::Application::set_systemLanguage(engine::SystemLanguage::Korean);
  app::ClientScene::Assemble();
  EXPECT_FALSE(GameStateMgr::Exists()) << "nothing runs before the first frame";
  for (int frame = 0; frame < 120; ++frame) engine.Tick(1.0f / 60);

  GameStateMgr& machine = GameStateMgr::Instance();
  auto& hierarchy = system::HierarchyMgr::Instance();
  EXPECT_EQ(machine.game_state, GameManager::STATE_TITLE);
  ASSERT_NE(machine.CurrentState(), nullptr);
  EXPECT_EQ(&machine.CurrentState()->gameObject(), hierarchy.objStateTitle.get());
  EXPECT_TRUE(hierarchy.objStateTitle->activeSelf());
  for (const auto* root : {&hierarchy.objStateWorld, &hierarchy.objStateLogin, &hierarchy.objStateLobby,
                           &hierarchy.objStateLoginWeb, &hierarchy.objStateDummy}) {
    EXPECT_FALSE((*root)->activeSelf()) << (*root)->name();
  }
  EXPECT_NE(hierarchy.common_webviewMgr(), nullptr);
  EXPECT_NE(hierarchy.common_popuproom(), nullptr);
  EXPECT_NE(hierarchy.ui_object_3dUi(), nullptr);
  ASSERT_TRUE(Ui::UiRoot::inst);
  EXPECT_NE(Ui::UiRoot::inst->GetParent(Common::E_Ui_Root_Popup), nullptr);
  EXPECT_EQ(Common::LocalizationMgr::Instance().Language(), engine::SystemLanguage::Korean);
  EXPECT_NE(GameManager::SoundManager::Instance().GetClip(Common::SoundType_BGM, "title_bgm"), nullptr);
}

TEST_F(ClientSceneTest, ResumingInTheLobbyTellsThePageTheAppDidNotMoveOn) {
  app::ClientScene::Assemble();
  engine.Tick(1.0f / 60);
  Player::PlayerData::Instance().webLoginData.isMove = true;
  GameManager::GameManager::Instance().resumedInLobby.Invoke();
  EXPECT_FALSE(Player::PlayerData::Instance().webLoginData.isMove);
}

}  // namespace
}  // namespace zarvo::vrell
