/*
 * Drives the road from the page's request to enter the world, through session check, connect info,
 * world login and chat login, against a local development server, and checks where it ends. That
 * can be the world, the avatar selection, the title, or the page again with or without a pop-up.
 * Most tests start from a shared signed-in fixture and script a server's answer before posting the
 * request, since the road starts at once. They then run frames until a condition holds, and often
 * let things settle so that a surplus call or pop-up would still be counted.
 */
#include <optional>
#include <string>
#include <vector>

#include "devserver/dev_tables.h"
#include "platform/engine/screen.h"
#include "platform/hub/connection.h"
#include "src/core/localization_mgr.h"
#include "tests/login/lobby_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::HubCall;
using devserver::PostAnswer;
using devserver::ReceivedPost;
using Root = GameManager::GameManager;
using Shared::Session_CheckAck;

// Used both to count the checks sent and to script the login server's answers, so the two must
// stay on one path.
constexpr const char* kSessionPath = "Session/Session_Check";

// A signed-in lobby whose bundles belong to the content server's bundle folder.
class WorldRoadTest : public LobbyTest {
 protected:
  WorldRoadTest() {
    // Matches the address in the server's usual connect info; with a different one the road would
    // turn off to the title and not reach the world.
    Data::GameSetMgr::SetSaveBundlePath(server.bundle_url());
    SignIn();
    // The account picked its avatar on an earlier visit, so the road leads into the world.
    EXPECT_EQ(server.accounts.ChooseAvatar(std::stoll(network().session_key), devserver::DevAvatarPrices().front()),
              Shared::eError::None);
    Settle();
    // Taken after things settle, so checks sent by the sign-in fall into the baseline and not into
    // a test's own count.
    checks_before = Sent<Shared::Session_CheckReq>(server.login, kSessionPath).size();
  }

  // Counts checks since the constructor ran: with 1 in the baseline and 3 sent in total it gives
  // 2. The result is unsigned, hence the `1u` and `2u` in comparisons.
  std::size_t RoadChecks() const { return Sent<Shared::Session_CheckReq>(server.login, kSessionPath).size() - checks_before; }
  // The page asks to enter the world.
  static void AppGameStart(const std::string& location) {
    // Builds the JSON by joining text, so "35" becomes {"location":"35"}. The location is not
    // escaped and must hold no quotes or backslashes.
    PostFromPage("appGameStart", R"({"location":")" + location + R"("})");
  }

  std::size_t checks_before = 0;
};

TEST_F(LobbyTest, TheLocationNamesTheBuildingToEnter) {
  EnterLobby();
  Settle();
  // The whole text has to be a number: "12x" falls back to building 11 just as "abc" does, while
  // the sign in "-4" is accepted.
  for (const auto& [location, building] : std::vector<std::pair<std::string, std::int32_t>>{
           {"35", 35}, {"", 11}, {"abc", 11}, {"12x", 11}, {"-4", -4}}) {
    states().SetGameState(GameManager::STATE_LOBBY);  // a new entry opens the page for requests
    PostFromPage("appGameStart", R"({"location":")" + location + R"("})");
    // No frames run between the post and this check, so the building has to be stored while the
    // request itself is handled.
    EXPECT_EQ(player().saveBuildId, building) << location;
    EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_GOWORLD_LOADING);
  }
}

TEST_F(WorldRoadTest, ASecondRequestWhileTheRoadRunsIsIgnored) {
  AppGameStart("35");
  // The first request has already moved the lobby to its loading state, so this one must change
  // neither the stored building nor the number of checks.
  AppGameStart("12");
  EXPECT_EQ(player().saveBuildId, 35);
  ASSERT_TRUE(RunUntil([&] { return RoadChecks() == 1; }));
  // The wait above stops at the first check; settling gives a second one time to show up before
  // the exact count.
  Settle();
  EXPECT_EQ(RoadChecks(), 1u);
}

class AvatarRoadTest : public WorldRoadTest, public ::testing::WithParamInterface<bool> {};

// With avatars (parameter true) the road ends in WORLD, without in the avatar selection.
TEST_P(AvatarRoadTest, TheRoadEndsInTheWorldOrTheAvatarSelection) {
  const bool hasAvatar = GetParam();
  if (!hasAvatar) {
    server.world.Script("Player_LoginReq", [](const HubCall& call) {
      Shared::Player_LoginAck ack;  // no avatars
      // The user id repeats the session key, as the later comparison of the player's id with that
      // key needs it in both variants.
      ack.user_id = std::stoll(call.request["session_key"].get<std::string>());
      return devserver::MakeReplies(ack);
    });
  }
  AppGameStart("35");
  ASSERT_TRUE(RunUntil([&] {
    // For the selection it is not enough that the state was requested: the pending state must be
    // back to none, which shows that the change was carried out.
    return hasAvatar ? world->entered == 1 : lobby->savedState() == State::GameStateLobbyState_CharacterSelect &&
                                                  lobby->pendingState() == State::none;
  }));

  const auto logins = server.world.Calls("Player_LoginReq");
  // Exactly one login, so the road neither repeats it nor opens the world twice.
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].request["protocol_version"], 83);
  EXPECT_EQ(logins[0].request["id"], "01012345678");
  EXPECT_EQ(logins[0].request["platform"], static_cast<int>(Shared::ePlatform::ID_Pass));
  EXPECT_EQ(logins[0].request["session_key"], network().session_key);
  EXPECT_EQ(player().id, std::stoll(network().session_key));
  // The chat login may arrive after the road's end is visible, so it gets a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return server.chat.Calls("Chat_LoginReq").size() == 1; }));
  EXPECT_EQ(server.chat.Calls("Chat_LoginReq")[0].request["user_id"], player().id);
  EXPECT_EQ(player().saveBuildId, 35);

  if (hasAvatar) {
    EXPECT_EQ(states().game_state, GameManager::STATE_WORLD);
    return;
  }
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  auto* selection = root->UiGet<SelectionScreen>(Common::Ui_Type::Ui_CharacterSelect);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->changeMode, false) << "a first choice, not a change of avatar";
  EXPECT_EQ(selection->opened, 1);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);
  EXPECT_FALSE(root->objLoading()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(WorldRoad, AvatarRoadTest, ::testing::Bool());

class BundleRoadTest : public WorldRoadTest, public ::testing::WithParamInterface<const char*> {};

// A saved address other than the reply's, or none, sends the player through the title.
TEST_P(BundleRoadTest, BundlesOfAnotherAddressGoBackToTheTitle) {
  // Replaces the matching address that the fixture's constructor saved.
  Data::GameSetMgr::SetSaveBundlePath(GetParam());
  AppGameStart("");
  ASSERT_TRUE(RunUntil([&] { return title->entered == 2; }));
  EXPECT_EQ(states().game_state, GameManager::STATE_TITLE);
  // The address from the reply is already in place when the title is entered, so the title works
  // with the new one and not the saved one.
  EXPECT_EQ(Data::AssetbundleMgr::Instance()->patch_url, server.bundle_url());
  EXPECT_FALSE(system::HierarchyMgr::Instance().common_webviewMgr()->activeSelf());
  // The address is compared before the world login, so the hub must have seen no login at all.
  EXPECT_TRUE(server.world.Calls("Player_LoginReq").empty());
  EXPECT_EQ(lobby->savedState(), State::none);
}

INSTANTIATE_TEST_SUITE_P(WorldRoad, BundleRoadTest, ::testing::Values("", "https://cdn.other.example/"));

TEST_F(WorldRoadTest, AWorldHubThatClosesBeforeItOpensEndsTheRoadAndTheNextRequestGoesOn) {
  network().SetServerURl("http://127.0.0.1:9/game_hub", server.chat.url());  // nothing listens there
  AppGameStart("");
  ASSERT_TRUE(RunUntil([&] { return lobby->lobbyState() == Lobby::LobbyState_WEB; }));
  const auto pops = PagePops();
  ASSERT_EQ(pops.size(), 1u);
  // The pop-up closes with the error's number and a bracket, so the test compares the code and
  // leaves the wording free.
  EXPECT_TRUE(pops[0].ends_with(std::to_string(static_cast<int>(Shared::eError::Net_500)) + "]")) << pops[0];
  EXPECT_FALSE(root->objLoading()->activeSelf());
  EXPECT_TRUE(PageLoadingHidden());

  // Puts the working address back before the second request; the failed attempt must not keep the
  // road tied to the old one.
  network().SetServerURl(server.world.url(), server.chat.url());
  AppGameStart("");
  ASSERT_TRUE(RunUntil([&] { return world->entered == 1; }));
  // One check for the failed request and one for the successful one: a new request runs the road
  // from its start.
  EXPECT_EQ(RoadChecks(), 2u);
}

TEST_F(WorldRoadTest, AWorldLoginErrorLeavesThePageUsable) {
  server.world.Script("Player_LoginReq", [](const HubCall&) {
    return devserver::MakeReplies(Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
  });
  AppGameStart("");
  // Waiting for the login call as well proves that the road stopped at the login and not at an
  // earlier step.
  ASSERT_TRUE(RunUntil([&] { return !server.world.Calls("Player_LoginReq").empty() &&
                                    lobby->lobbyState() == Lobby::LobbyState_WEB; }));
  Settle();
  const auto pops = PagePops();
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_TRUE(pops[0].ends_with(std::to_string(static_cast<int>(Shared::eError::Invalid_SessionToken)) + "]"));
  EXPECT_FALSE(root->objLoading()->activeSelf());
  EXPECT_TRUE(PageLoadingHidden());
  EXPECT_EQ(world->entered, 0);
  // The chat login depends on an accepted world login, so a refusal must leave the chat hub
  // without one.
  EXPECT_TRUE(server.chat.Calls("Chat_LoginReq").empty());

  // The refused hub was closed, so the next request connects and logs in again.
  EXPECT_TRUE(RunUntil([&] { return server.world.Connections().empty(); }));
  AppGameStart("");
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_GOWORLD_LOADING) << "the page may ask again";
  // The script still refuses, so the test waits for the second login to arrive and not for the
  // world.
  ASSERT_TRUE(RunUntil([&] { return server.world.Calls("Player_LoginReq").size() == 2; }));
}

struct BlockCase {
  const char* name;
  // Either a key of the text table or the text itself; the cases cover both.
  const char* message;
  bool white_listed;
  std::string shown;  // empty: the road goes on
};

class MaintenanceRoadTest : public WorldRoadTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(MaintenanceRoadTest, InsideTheWindowThePageShowsTheServersMessage) {
  const BlockCase& c = GetParam();
  Common::LocalizationMgr::Instance().SetText({"Notice_Maintenance", "Back at ten", {}});
  // The fallback text for a notice whose message is empty or blank; the key must be spelled
  // exactly as the game looks it up.
  Common::LocalizationMgr::Instance().SetText({"Server_Maintenace", "In maintenance", {}});
  const std::string bundle = server.bundle_url();
  // Captures copies, because the server calls the script later, while frames run.
  server.manager.Script("Connect/ConnectInfo", [bundle, c](const ReceivedPost&) {
    const engine::DateTime now = engine::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000);
    Shared::Connect_InfoAck ack;
    // Same address as the saved one, so the white-listed player goes on to the world and is not
    // sent to the title.
    ack.aos_bundle_addr = bundle;
    ack.kr_time = now;
    // The window reaches one hour to each side of the reply's own time, so the case does not
    // depend on the day the test runs.
    ack.server_block_begin = now - engine::TimeSpan::FromHours(1);
    ack.server_block_end = now + engine::TimeSpan::FromHours(1);
    ack.server_block_msg = c.message;
    ack.white_list_user = c.white_listed;
    return PostAnswer::Of(ack);
  });
  AppGameStart("");
  if (c.shown.empty()) {
    ASSERT_TRUE(RunUntil([&] { return world->entered == 1; }));
    EXPECT_TRUE(PagePops().empty());
    return;
  }
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  Settle();
  EXPECT_EQ(PagePops(), std::vector<std::string>{c.shown});
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);
  // The block takes effect before the world hub is used, so no call of any kind may reach it.
  EXPECT_TRUE(server.world.Calls().empty());
}

// "Closed until noon" has no entry in the text table and is shown as it stands; a message of
// whitespace counts as none.
INSTANTIATE_TEST_SUITE_P(WorldRoad, MaintenanceRoadTest,
                         ::testing::Values(BlockCase{"TextKey", "Notice_Maintenance", false, "Back at ten"},
                                           BlockCase{"PlainText", "Closed until noon", false, "Closed until noon"},
                                           BlockCase{"WhiteListed", "Notice_Maintenance", true, ""},
                                           // Without a message of its own the notice still says why.
                                           BlockCase{"Empty", "", false, "In maintenance"},
                                           BlockCase{"Blank", " \n", false, "In maintenance"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One reason for the road to stop and what the page sees of it. An absent `connect_info` or empty
// `checks` leaves the development server's usual answer in force.
struct StopCase {
  const char* name;
  std::optional<PostAnswer> connect_info;    // the manager's answer, when scripted
  std::vector<Session_CheckAck> checks;      // the login server's answers in order, when scripted
  std::size_t road_checks;
  std::optional<std::string> pop_ends_with;  // the page pop-up, if one
  bool logged_out;
};

// A connect-info reply whose bundle address this live build may not fetch from.
Shared::Connect_InfoAck BundlesAt(const char* address) {
  Shared::Connect_InfoAck ack;
  // Both platforms get the same address, so the case does not hinge on which of the two fields the
  // build reads.
  ack.aos_bundle_addr = address;
  ack.ios_bundle_addr = address;
  return ack;
}

// In the cases below, state 1 demands a token reissue, 2 ends the session and 3 is one the game
// does not know.
Session_CheckAck TokenState(std::int32_t state) {
  Session_CheckAck ack;
  ack.token_state = state;
  return ack;
}

class RoadStopTest : public WorldRoadTest, public ::testing::WithParamInterface<StopCase> {};

// Wherever the road cannot go on, the page takes requests again.
TEST_P(RoadStopTest, ARoadThatCannotGoOnReopensThePage) {
  const StopCase& c = GetParam();
  if (c.connect_info) {
    const PostAnswer answer = *c.connect_info;
    server.manager.Script("Connect/ConnectInfo", [answer](const ReceivedPost&) { return answer; });
  }
  if (!c.checks.empty()) {
    // The position lives outside the lambda, whose own captures are constant, and any copy of the
    // script shares it.
    auto next = std::make_shared<std::size_t>(0);
    const std::vector<Session_CheckAck> checks = c.checks;
    server.login.Script(kSessionPath, [checks, next](const ReceivedPost&) {
      // Gives the answers in order and then repeats the last: with two answers the indexes run 0,
      // 1, 1. The subtraction needs a non-empty list, which the condition around it ensures.
      return PostAnswer::Of(checks[std::min((*next)++, checks.size() - 1)]);
    });
  }
  AppGameStart("");
  ASSERT_TRUE(RunUntil([&] { return lobby->lobbyState() == Lobby::LobbyState_WEB; }));
  Settle();

  EXPECT_EQ(RoadChecks(), c.road_checks);
  const auto pops = PagePops();
  if (c.pop_ends_with) {
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_TRUE(pops[0].ends_with(*c.pop_ends_with)) << pops[0];
  } else {
    EXPECT_TRUE(pops.empty());
  }
  EXPECT_EQ(PageCalls("callbackAppLogOut"), c.logged_out ? 1 : 0);
  EXPECT_EQ(player().IsLoginOn, !c.logged_out);
  // Each of these stops comes before the world hub is used.
  EXPECT_TRUE(server.world.Calls().empty());

  AppGameStart("");
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_GOWORLD_LOADING) << "the page may ask again";
}

// The connect-info cases still count one session check. A second reissue demand ends the road
// after two checks, so the game cannot loop between demand and reissue.
INSTANTIATE_TEST_SUITE_P(
    WorldRoad, RoadStopTest,
    ::testing::Values(
        StopCase{"ConnectInfoTransfer", PostAnswer::Status(500), {}, 1, "Version_Check", false},
        StopCase{"ConnectInfoError",
                 PostAnswer::Of(Shared::Connect_InfoAck(engine::DateTime(), Shared::eError::Invalid_Version)),
                 {},
                 1,
                 "[" + std::to_string(static_cast<int>(Shared::eError::Invalid_Version)) + "]",
                 false},
        StopCase{"PlainBundleAddress", PostAnswer::Of(BundlesAt("http://content.example.com/android")), {}, 1,
                 "Version_Check", false},
        StopCase{"NoBundleAddress", PostAnswer::Of(Shared::Connect_InfoAck()), {}, 1, "Version_Check", false},
        StopCase{"SessionError",
                 std::nullopt,
                 {Session_CheckAck(engine::DateTime(), Shared::eError::Invalid_SessionToken)},
                 1,
                 "[" + std::to_string(static_cast<int>(Shared::eError::Invalid_SessionToken)) + "]",
                 false},
        StopCase{"UnknownTokenState", std::nullopt, {TokenState(3)}, 1, std::nullopt, false},
        StopCase{"SecondReissueDemand", std::nullopt, {TokenState(1), TokenState(1)}, 2, std::nullopt, false},
        StopCase{"SessionEnded", std::nullopt, {TokenState(2)}, 1, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldRoadTest, ARoadReissueTakesTheNewTokensAndGoesOn) {
  const std::string old_access = network().session_access_token;
  // Makes the next session check demand a reissue, which the road must answer with a second check.
  server.accounts.ExpireAccess(network().session_key);
  AppGameStart("");
  ASSERT_TRUE(RunUntil([&] { return world->entered == 1; }));

  const auto checks = Sent<Shared::Session_CheckReq>(server.login, kSessionPath);
  EXPECT_EQ(RoadChecks(), 2u);
  // The list also holds the sign-in's checks, so the road's reissue request is found at its end.
  EXPECT_EQ(checks.back().token_req_type, 1);
  EXPECT_NE(network().session_access_token, old_access);
  // Memory and storage must hold the same new pair; a stale stored token would come back at the
  // next start.
  EXPECT_EQ(Stored(Root::KEY_Session_access_token), network().session_access_token);
  EXPECT_EQ(Stored(Root::KEY_Session_refresh_access_token), network().session_refresh_token);
  EXPECT_TRUE(server.accounts.IsValid(network().session_key, network().session_access_token));
}

struct ChatFailureCase {
  const char* name;
  bool has_avatar;
  bool after_step;  // the chat hub answers after the lobby's next step ran
};

class ChatFailureTest : public WorldRoadTest, public ::testing::WithParamInterface<ChatFailureCase> {};

TEST_P(ChatFailureTest, AFailedChatLoginUndoesTheRoad) {
  const ChatFailureCase& c = GetParam();
  if (!c.has_avatar) {
    server.world.Script("Player_LoginReq", [](const HubCall& call) {
      Shared::Player_LoginAck ack;
      ack.user_id = std::stoll(call.request["session_key"].get<std::string>());
      return devserver::MakeReplies(ack);
    });
  }
  // An empty reply list keeps the chat login open, so the test picks the moment at which it fails.
  server.chat.Script("Chat_LoginReq", [](const HubCall&) { return devserver::Replies{}; });  // answered below
  AppGameStart("");
  const State next = c.has_avatar ? State::GameStateLobbyState_GoWorld : State::GameStateLobbyState_CharacterSelect;
  ASSERT_TRUE(RunUntil([&] {
    // Before the step, the next state must still be pending; after it, no longer. In the later
    // cases the world must also have been entered with an avatar, and not without one.
    return lobby->savedState() == next && (lobby->pendingState() == next) != c.after_step &&
           (!c.after_step || c.has_avatar == (world->entered == 1));
  }));
  // Frames too short for a fixed tick: nothing else moves while the answer comes.
  ASSERT_TRUE(RunUntil([&] { return server.chat.Calls("Chat_LoginReq").size() == 1; }, 1e-5f));
  server.chat.Push(server.chat.Connections().front(),
                   devserver::MakeReplies(Shared::Chat_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken)));
  // Waits until the planned state is no longer pending, since a leftover one would still lead the
  // lobby there after the failure.
  ASSERT_TRUE(RunUntil([&] { return lobby->lobbyState() == Lobby::LobbyState_WEB && lobby->pendingState() != next; },
                       1e-5f));
  // A failed chat login must close the world hub too, although its own login succeeded.
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty() && server.chat.Connections().empty(); }));
  Settle();

  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  // This counts entries and does not drop when the world is left, so it stays 1 in the case that
  // got there.
  EXPECT_EQ(world->entered, c.has_avatar && c.after_step ? 1 : 0);
  EXPECT_FALSE(root->Ui3DIsOpen(Common::Ui_Type::Ui_CharacterSelect));
  // The avatar selection turns the screen to landscape; undoing the road has to turn it back for
  // the page.
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);
  EXPECT_FALSE(root->objLoading()->activeSelf());
  EXPECT_TRUE(PageLoadingHidden());
  AppGameStart("");
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_GOWORLD_LOADING) << "the page may ask again";
}

INSTANTIATE_TEST_SUITE_P(WorldRoad, ChatFailureTest,
                         ::testing::Values(ChatFailureCase{"InTheWorld", true, true},
                                           ChatFailureCase{"BeforeTheWorld", true, false},
                                           ChatFailureCase{"InTheAvatarSelection", false, true},
                                           ChatFailureCase{"BeforeTheAvatarSelection", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvo::vrell::testing
