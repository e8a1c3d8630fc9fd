// The assembled client in the world hears a system notice from the
// devserver's chat hub: it scrolls through the banner and is a line of the
// HUD's chat panel, above no one; leaving the world hides the banners and
// keeps what waits.
#include <gtest/gtest.h>

#include <string>

#include "devserver/dev_tables.h"
#include "platform/engine/input.h"
#include "src/core/game_state_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_broadcast.h"
#include "src/ui/ui_root.h"
#include "src/world/chat_line.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud_chat_layer.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Ui::Common::BroadcastManager;

class BroadcastRoadTest : public ClientRoadTest {
 protected:
  static BroadcastManager& Banners() { return BroadcastManager::Instance(); }
  static std::string OnShow() {
    UIBroadcast* view = Banners().ui_Broadcast();
    if (view == nullptr || !view->gameObject().activeSelf() || !view->curMessage()) return {};
    return view->curMessage()->message;
  }
  bool ReachField() {
    return ReachLobby() && SignInOnPage() && ReachWorld() &&
           RunUntil([] { return GameManager::WorldActorMgr::Instance().world_user_pawn != nullptr; }) &&
           WorldLoadEnded() && PutTheGreetingAway();
  }
};

TEST_F(BroadcastRoadTest, ASystemNoticeScrollsThroughTheBannerAndLeavingTheWorldHidesIt) {
  ASSERT_TRUE(ReachField());
  ASSERT_NE(Banners().ui_Broadcast(), nullptr) << "the banner's template ships with the content";
  EXPECT_FALSE(Banners().Force_Disable) << "entering the world shows the banners";

  server().world_hub.Notice("Maintenance at <b>06:00</b>");
  ASSERT_TRUE(RunUntil([] { return OnShow() == "Maintenance at <b>06:00</b>"; }));
  const auto& kept = Player::PlayerData::Instance().chat_list;
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().user_id, -1) << "the notice also stays in the chat";
  // It is the last line of the HUD's chat panel, and no one's speech bubble.
  engine::GameObject& hud = Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_MainHud)->gameObject();
  auto* panel = hud.GetComponentInChildren<Ui::Game_Hud_ChatLayer>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->m_queueChatData.empty());
  const auto& line = panel->m_queueChatData.back()->_chatData;
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->user_id, -1);
  EXPECT_EQ(line->msg, "Maintenance at <b>06:00</b>");
  for (const auto& [user_id, pawn] : GameManager::WorldActorMgr::Instance().dic_player) {
    const auto& actor = static_cast<const World::WorldActorClient&>(*pawn->world_actor);
    if (actor.actor_form && actor.actor_form->actor_form_ui) {
      EXPECT_FALSE(actor.actor_form->actor_form_ui->_objBubble->activeSelf()) << user_id;
    }
  }
  // It crosses and the view closes.
  ASSERT_TRUE(RunUntil([] { return !Banners().ActivationBroadcastUI(); }));

  // Two notices back to back: the second waits for the first.
  server().world_hub.Notice("one");
  server().world_hub.Notice("two");
  ASSERT_TRUE(RunUntil([] { return OnShow() == "one"; }));
  ASSERT_TRUE(RunUntil([] { return OnShow() == "two"; }));

  // Leaving the world by the exit question hides the banners at once; what
  // comes meanwhile waits.
  constexpr const char* kGreetingClose = "uiParentPopup/Pop_Slider/btn_Close";
  if (Shown(kGreetingClose)) {
    ASSERT_TRUE(Tap(kGreetingClose));
  }
  engine::Input::PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return Ui::UiRoot::inst->uiRootPopup()->IsOpen(); }));
  ASSERT_TRUE(TapInBox("btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  EXPECT_TRUE(Banners().Force_Disable);
  EXPECT_FALSE(Banners().ActivationBroadcastUI());
  Banners().AddMessage("after the world", BroadcastManager::kSystemOrder);
  RunFor(10);
  EXPECT_FALSE(Banners().ActivationBroadcastUI());
}

// The bank takes the banners away while the player is inside; the gate back
// to the open world brings them back with what came meanwhile.
TEST_F(BroadcastRoadTest, TheBankHidesTheBannersAndTheGateToTheOpenWorldShowsThemAgain) {
  ASSERT_TRUE(ReachField());
  server().world_hub.Notice("cut off");
  ASSERT_TRUE(RunUntil([] { return OnShow() == "cut off"; }));
  ASSERT_TRUE(WalkIntoAndTap(*World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building,
                                                                     devserver::kBankBuilding)));
  EXPECT_FALSE(Banners().ActivationBroadcastUI()) << "the running banner stops at the door";
  ASSERT_TRUE(RunUntil([] { return Player::PlayerData::Instance().building_id == devserver::kBankBuilding; }));

  server().world_hub.Notice("while inside");
  ASSERT_TRUE(RunUntil([] { return Player::PlayerData::Instance().chat_list.back().msg == "while inside"; }));
  RunFor(10);
  EXPECT_FALSE(Banners().ActivationBroadcastUI()) << "no banner runs in the bank";

  ASSERT_TRUE(WalkIntoAndTap(World::WorldTemplates::kBankGate));
  EXPECT_EQ(OnShow(), "while inside");
  ASSERT_TRUE(RunUntil([] { return Player::PlayerData::Instance().building_id == 11; })) << "out on the field";
}

}  // namespace
}  // namespace zarvo::vrell::testing
