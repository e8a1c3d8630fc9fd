/*
 * Assembles the whole client on the test engine and checks it from the outside: the way to the
 * title state, the reaction to a resume in the lobby, and the parts built by registered templates.
 * Assemble prepares the scene and the template registry, but the state machine comes into being
 * only once frames run. The tests therefore tick first where they need running managers, and then
 * inspect the singletons that hold the shared state.
 */
#include "app/client_scene.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/fishing/ebike_form.h"
#include "src/fishing/fishing_form.h"
#include "src/town/game_hud_full_map.h"
#include "src/ui/ui_root.h"
#include "src/world/static_form.h"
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
  // 120 frames of 1/60 s give the client two seconds of game time to settle in the title.
  for (int frame = 0; frame < 120; ++frame) engine.Tick(1.0f / 60);

  GameStateMgr& machine = GameStateMgr::Instance();
  auto& hierarchy = system::HierarchyMgr::Instance();
  EXPECT_EQ(machine.game_state, GameManager::STATE_TITLE);
  ASSERT_NE(machine.CurrentState(), nullptr);
  // Comparing addresses proves that the running state sits on the hierarchy's own title object,
  // not on another object of the same kind.
  EXPECT_EQ(&machine.CurrentState()->gameObject(), hierarchy.objStateTitle.get());
  EXPECT_TRUE(hierarchy.objStateTitle->activeSelf());
  // The other state roots must be inactive while the title is shown; the name in the message tells
  // which one was not.
  for (const auto* root : {&hierarchy.objStateWorld, &hierarchy.objStateLogin, &hierarchy.objStateLobby,
                           &hierarchy.objStateLoginWeb, &hierarchy.objStateDummy}) {
    EXPECT_FALSE((*root)->activeSelf()) << (*root)->name();
  }
  EXPECT_NE(hierarchy.common_webviewMgr(), nullptr);
  EXPECT_NE(hierarchy.common_popuproom(), nullptr);
  EXPECT_NE(hierarchy.ui_object_3dUi(), nullptr);
  // This has to be an ASSERT, because the next line dereferences inst.
  ASSERT_TRUE(Ui::UiRoot::inst);
  EXPECT_NE(Ui::UiRoot::inst->GetParent(Common::E_Ui_Root_Popup), nullptr);
  EXPECT_EQ(Common::LocalizationMgr::Instance().Language(), engine::SystemLanguage::Korean);
  EXPECT_NE(GameManager::SoundManager::Instance().GetClip(Common::SoundType_BGM, "title_bgm"), nullptr);
}

TEST_F(ClientSceneTest, ResumingInTheLobbyTellsThePageTheAppDidNotMoveOn) {
  app::ClientScene::Assemble();
  // The handler for resumedInLobby must be attached by the end of this frame, since the event is
  // raised by hand below.
  engine.Tick(1.0f / 60);
  // Set to true first, so that the false expected at the end can only come from the handler.
  Player::PlayerData::Instance().webLoginData.isMove = true;
  // Invoking the event directly skips the pause and the lobby state that otherwise lead to it.
  GameManager::GameManager::Instance().resumedInLobby.Invoke();
  EXPECT_FALSE(Player::PlayerData::Instance().webLoginData.isMove);
}

// The world sits below the town, fishing and e-bike features; the scene and
// the HUD that the assembled client builds still carry their parts.
TEST_F(ClientSceneTest, TheWorldsTemplatesCarryThePartsOfTheFeaturesAboveIt) {
  // No frame is ticked in this test: Assemble alone must have filled the template registry.
  app::ClientScene::Assemble();
  auto& registry = engine::TemplateRegistry::Instance();
  const engine::ObjectTemplate* world = registry.Find("World");
  ASSERT_TRUE(world != nullptr && world->build);
  engine::GameObject& scene = engine::GameObject::Create("World");
  world->build(scene);
  // Finds a form by the name of its object and returns null if no spot has that name.
  const auto formOf = [&](std::string_view spot) -> World::StaticForm* {
    for (World::StaticForm* form : scene.GetComponentsInChildren<World::StaticForm>(true)) {
      if (form->gameObject().name() == spot) return form;
    }
    return nullptr;
  };
  // The cast gives null both for a missing spot and for a plain StaticForm, so one check covers
  // the spot's presence and its feature type.
  EXPECT_NE(dynamic_cast<World::FishingForm*>(formOf("FishingSpot_2201")), nullptr);
  EXPECT_NE(dynamic_cast<World::EBikeForm*>(formOf("EBikeSpot_701")), nullptr);

  const engine::ObjectTemplate* hud = registry.Find("UI_Main_Hud_New");
  ASSERT_TRUE(hud != nullptr && hud->build);
  // The HUD is a UI tree, so its root is created with a RectTransform, unlike the world's root
  // above.
  engine::GameObject& screen = engine::GameObject::CreateWith<engine::ui::RectTransform>("UI_Main_Hud_New");
  hud->build(screen);
  EXPECT_NE(screen.GetComponentInChildren<Ui::Common::Game_Hud_FullMap>(true), nullptr) << "the full map's panel";
}

}  // namespace
}  // namespace zarvo::vrell
