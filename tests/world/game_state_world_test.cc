#include "src/world/game_state_world.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "devserver/dev_server.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/ui/ui_root.h"

namespace {

using namespace std::chrono_literals;
using Shared::eAuthState;
using Shared::eAuthType;
using zarvo::vrell::GameManager::GameStateWorld;
using zarvo::vrell::Player::PlayerData;

constexpr auto W = eAuthState::Wait;
constexpr auto C = eAuthState::Complete;
// The e-mail, PASS, Brightwake and Halwyn-link states.
using States = std::array<eAuthState, 4>;

States Current() {
  const PlayerData& player = PlayerData::Instance();
  return {player.auth_mailState, player.auth_passState, player.auth_brightwakeState, player.auth_qvHalwyn};
}
void Set(const States& states) {
  PlayerData& player = PlayerData::Instance();
  player.auth_mailState = states[0];
  player.auth_passState = states[1];
  player.auth_brightwakeState = states[2];
  player.auth_qvHalwyn = states[3];
}
Shared::Auth_InfoNoti Noti(eAuthType type, bool success) {
  Shared::Auth_InfoNoti noti;
  noti.info->auth_type = type;
  noti.info->success = success;
  return noti;
}

// The world state on its root beside the UI root, its handlers registered.
class GameStateWorldTest : public ::testing::Test {
 protected:
  GameStateWorldTest() {
    engine::GameObject& common = engine::GameObject::Create("objStateCommon");
    engine::GameObject::Create("PopupRoom", &common.transform());
    zarvo::vrell::system::HierarchyMgr::Instance().objStateCommon = &common;
    zarvo::vrell::Ui::UiRoot::Build().SetInitUi();
    zarvo::vrell::Ui::UiRoot::inst->SetActionCallBack([this] { ++actions; });
    world = &engine::GameObject::Create("objStateWorld").AddComponent<GameStateWorld>();
  }
  ~GameStateWorldTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
  GameStateWorld* world = nullptr;
  int actions = 0;  // runs of the UI root's completion action
};

struct NotiCase {
  const char* name;
  eAuthType type;
  bool success;
  States before;
  States after;
};
void PrintTo(const NotiCase& c, std::ostream* os) { *os << c.name; }

class GameStateWorldAuth : public GameStateWorldTest, public ::testing::WithParamInterface<NotiCase> {};

TEST_P(GameStateWorldAuth, AppliesTheCertificationOutcome) {
  const NotiCase& c = GetParam();
  Set(c.before);
  Shared::Auth_InfoNoti noti = Noti(c.type, c.success);
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), c.after);
  EXPECT_EQ(actions, 1) << "the completion action runs whatever the outcome";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameStateWorldAuth,
    ::testing::Values(
        NotiCase{"Mail", eAuthType::Mail, true, {W, W, W, W}, {C, W, W, W}},
        NotiCase{"Pass", eAuthType::Pass, true, {W, W, W, W}, {W, C, W, W}},
        NotiCase{"Brightwake", eAuthType::Brightwake, true, {W, W, W, W}, {W, W, C, W}},
        NotiCase{"QVHalwyn", eAuthType::QVHalwyn, true, {W, W, W, W}, {W, W, W, C}},
        NotiCase{"BrightwakeCancelWaitsAgain", eAuthType::Brightwake_Cancel, true, {C, C, C, C}, {C, C, W, C}},
        NotiCase{"QVHalwynCancelWaitsAgain", eAuthType::QVHalwyn_Cancel, true, {C, C, C, C}, {C, C, C, W}},
        NotiCase{"FailedCancelChangesNothing", eAuthType::Brightwake_Cancel, false, {C, C, C, C}, {C, C, C, C}},
        NotiCase{"FailedPassChangesNothing", eAuthType::Pass, false, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"FailedHalwynChangesNothing", eAuthType::QVHalwyn, false, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"NoneChangesNothing", eAuthType::None, true, {W, C, W, C}, {W, C, W, C}},
        NotiCase{"EventLinkChangesNothing", eAuthType::QVHalwyn_Event1, true, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"EventCancelChangesNothing", eAuthType::QVHalwyn_Event1_Cancel, true, {C, C, C, C}, {C, C, C, C}}),
    [](const ::testing::TestParamInfo<NotiCase>& info) { return std::string(info.param.name); });

TEST_F(GameStateWorldTest, ANotificationWithoutAResultChangesNoState) {
  Set({W, W, C, C});
  Shared::Auth_InfoNoti noti;
  noti.info.reset();
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), (States{W, W, C, C}));
  EXPECT_EQ(actions, 1);
}

TEST_F(GameStateWorldTest, AFailedNotificationDoesNothing) {
  Shared::Auth_InfoNoti noti = Noti(eAuthType::Pass, true);
  noti.error = Shared::eError::Expired_Session;
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), (States{W, W, W, W}));
  EXPECT_EQ(actions, 0);
}

TEST_F(GameStateWorldTest, TheWorldHubsNotificationReachesTheHandler) {
  prefs::ProtectedPrefs::OpenInMemory();
  devserver::DevServer server;
  server.Start();
  auto& info = zarvo::vrell::Network::NetworkInfo::Instance();
  info.SetServerURl(server.world.url(), server.chat.url());
  info.game_server->NetStart();
  const auto runUntil = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;  // only a guard against a hang
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine.Tick(0.02f);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  };
  ASSERT_TRUE(runUntil([&] { return server.world.Connections().size() == 1; }));

  server.world.Push(server.world.Connections().front(), devserver::MakeReplies(Noti(eAuthType::Pass, true)));
  EXPECT_TRUE(runUntil([] { return PlayerData::Instance().auth_passState == C; }));
  EXPECT_EQ(actions, 1);
  server.Stop();
}

}  // namespace
