/*
 * Follows a portal purchase from OnPortalShopWebCallBack through the connection info, the world
 * hub's login and the trade to the page's callBackBuyItem. pendingState tells which step is under
 * way and savedState where the road stopped; both are none after a completed purchase. The fixture
 * signs in first, because the hub login sends the stored session. The devserver keeps the
 * balances, and scripted failures must be set before the purchase starts. The tests wait for a
 * visible result and then settle, so that late calls are counted too.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dev_assembly.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/hierarchy_mgr.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "tests/login/lobby_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::HubCall;
using devserver::PostAnswer;
using devserver::ReceivedPost;
using Root = GameManager::GameManager;
using Shared::eError;
using Shared::eTradeType;
using State = GameManager::GameStateLobbyState;

// A signed-in lobby, the page idle, the world hub not yet connected.
class PortalRoadTest : public LobbyTest {
 protected:
  PortalRoadTest() {
    SignIn();
    Settle();
  }

  std::int64_t Usn() const { return server.accounts.AccountById("01012345678").value().usn; }
  // Goods the account has no entry for count as zero. The goods are copied into a local because
  // the account is a temporary here, and the iterator must point into a container that outlives
  // it.
  std::int64_t Balance(std::uint32_t goods_id) const {
    const auto goods = server.accounts.AccountById("01012345678").value().goods;
    const auto held = goods.find(goods_id);
    return held == goods.end() ? 0 : held->second;
  }
  // The account holds exactly `amount` of the goods.
  void SetBalance(std::uint32_t goods_id, std::int64_t amount) {
    // The balance is read once and just the difference is booked, so at most one of the two calls
    // runs. Holding 50 and wanting 77 earns 27; holding 100 spends 23; an equal balance books
    // nothing.
    const std::int64_t held = Balance(goods_id);
    if (amount > held) server.accounts.Earn(Usn(), goods_id, amount - held);
    if (amount < held) server.accounts.Spend(Usn(), goods_id, held - amount);
  }
};

// One purchase with the balance before it and the trade expected at the hub. page_count is held
// minus amount, limited to what 32 bits can hold: 77 - 1 = 76.
struct PurchaseCase {
  const char* name;
  std::optional<eTradeType> kind;  // none: the portal payment entry
  std::uint32_t goods_id;
  std::int64_t amount;
  std::int64_t held;  // the balance before the trade, which pays the amount
  eTradeType sent_kind;
  std::int32_t page_count;  // what the page hears of the holding after the trade
};

class PurchaseTest : public PortalRoadTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The devserver answers with the account's balance after paying the amount.
TEST_P(PurchaseTest, APurchaseReachesThePageAndClosesTheHub) {
  const PurchaseCase& c = GetParam();
  SetBalance(c.goods_id, c.held);
  // The entry with a kind passes it on to the trade; the shorter one leaves the choice to the
  // lobby, which sends PORTAL_PAY.
  if (c.kind) {
    lobby->OnPortalShopWebCallBack(*c.kind, c.goods_id, c.amount);
  } else {
    lobby->OnPortalShopWebCallBack(c.goods_id, c.amount);
  }
  // No frame has run yet, so the first step must be taken inside the call itself.
  EXPECT_EQ(lobby->pendingState(), State::GameStateLobbyState_PortalShopConnectInfo);
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackBuyItem") == 1; }));
  // The page's answer and the closing of the hub are awaited separately, since the page may hear
  // of the purchase while the connection is still open.
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty() && lobby->savedState() == State::none; }));
  Settle();

  // One login and one trade are expected. The login carries the session from the storage, so a
  // sign-in that stored nothing would stop the test at value().
  const auto logins = server.world.Calls("Portal_Shop_LoginReq");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].request["id"], "01012345678");
  EXPECT_EQ(logins[0].request["session_key"], Stored(Root::KEY_Session).value());
  EXPECT_EQ(logins[0].request["session_access_token"], Stored(Root::KEY_Session_access_token).value());
  EXPECT_EQ(logins[0].request["platform"], static_cast<int>(Shared::ePlatform::ID_Pass));
  const auto trades = server.world.Calls("Portal_TradeReq");
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_EQ(trades[0].request["trade_type"], static_cast<int>(c.sent_kind));
  EXPECT_EQ(trades[0].request["goods_id"], c.goods_id);
  EXPECT_EQ(trades[0].request["count"], c.amount);
  EXPECT_TRUE(server.world.Calls("Player_LoginReq").empty()) << "a purchase does not enter the world";

  // The page gets the goods id and what is left of the holding, not the amount bought; the last
  // two fields stay zero.
  EXPECT_EQ(PageCall<Data::callBuyItem>("callBackBuyItem"),
            (Data::callBuyItem{static_cast<std::int32_t>(c.goods_id), c.page_count, 0, 0}));
  // The account's own balance is compared in 64 bits, so the limit on the page's number does not
  // hide a wrong booking.
  EXPECT_EQ(Balance(c.goods_id), c.held - c.amount);
  EXPECT_TRUE(PagePops().empty());
  EXPECT_TRUE(PageLoadingHidden());
  EXPECT_EQ(lobby->pendingState(), State::none);
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
}

// For the large balances, 2^32 + 6 - 1 leaves 4294967301; cutting it to 32 bits would show 5, and
// 2^32 - 1 would show -1. Both must arrive as 2147483647. The last case leaves exactly 2147483647,
// which needs no limiting.
INSTANTIATE_TEST_SUITE_P(
    PortalRoad, PurchaseTest,
    ::testing::Values(PurchaseCase{"PortalPay", std::nullopt, 4000, 1, 77, eTradeType::PORTAL_PAY, 76},
                      PurchaseCase{"GivenKind", eTradeType::BUY, 4001, 7, 10, eTradeType::BUY, 3},
                      PurchaseCase{"TheWholeBalance", std::nullopt, 4000, 77, 77, eTradeType::PORTAL_PAY, 0},
                      // A holding past the page's 32 bits shows as the largest it can hold.
                      PurchaseCase{"RemainsAbove32Bits", std::nullopt, 4000, 1, (std::int64_t{1} << 32) + 6,
                                   eTradeType::PORTAL_PAY, std::numeric_limits<std::int32_t>::max()},
                      PurchaseCase{"RemainsSaturateAtTheTop", std::nullopt, 4000, 1, std::int64_t{1} << 32,
                                   eTradeType::PORTAL_PAY, std::numeric_limits<std::int32_t>::max()},
                      PurchaseCase{"RemainsAtTheTopPassUnchanged", std::nullopt, 4000, 1,
                                   std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, eTradeType::PORTAL_PAY,
                                   std::numeric_limits<std::int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed answer carries nothing but its code.
template <class TAck>
devserver::Replies Failed(eError error) {
  // The answer type is a template parameter, so an instance for each message fits the same plain
  // function pointer in HubFailureCase.
  return devserver::MakeReplies(TAck(engine::DateTime(), error));
}

// A hub request whose answer fails, the error it carries, and the pop-up ending and saved step
// that must follow.
struct HubFailureCase {
  const char* name;
  const char* target;  // the request whose answer fails
  devserver::Replies (*answer)(eError);
  eError error;
  std::string pop_ends_with;
  State saved;  // where the road stopped
};

class HubFailureTest : public PortalRoadTest, public ::testing::WithParamInterface<HubFailureCase> {};

TEST_P(HubFailureTest, AFailedAnswerShowsTheErrorAndEndsTheRoad) {
  const HubFailureCase& c = GetParam();
  // The handler captures a copy of the whole case, so it does not depend on the reference in this
  // test body.
  server.world.Script(c.target, [c](const HubCall&) { return c.answer(c.error); });
  lobby->OnPortalShopWebCallBack(4000, 1);
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  Settle();

  const auto pops = PagePops();
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_TRUE(pops[0].ends_with(c.pop_ends_with)) << pops[0];
  EXPECT_EQ(PageCalls("callBackBuyItem"), 0);
  // A refused login must stop the road before the trade, so no trade call is expected there; in
  // the other cases exactly one was sent before the failure.
  EXPECT_EQ(server.world.Calls("Portal_TradeReq").size(), c.saved == State::GameStateLobbyState_PortalShopLogin ? 0u : 1u);
  // The saved step stays where the failure met the road, while the pending step is cleared so that
  // nothing continues.
  EXPECT_EQ(lobby->savedState(), c.saved);
  EXPECT_EQ(lobby->pendingState(), State::none);
  EXPECT_TRUE(PageLoadingHidden());
  EXPECT_FALSE(root->objLoading()->activeSelf());
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);

  // The hub stays open; its close clears only a completed trade from both steps.
  ASSERT_EQ(server.world.Connections().size(), 1u);
  lobby->TestCloseP();
  // Both ends are awaited: the server's list of connections may be empty before the client has
  // noticed the close.
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty() && network().game_server->IsClosed(); }));
  Settle();
  // Both trade cases have reached the complete step, even though their answers failed, so the
  // close resets them to none. After a refused login the saved step remains PortalShopLogin.
  const bool completed = c.saved == State::GameStateLobbyState_PortalShopTradeConnectComplete;
  EXPECT_EQ(lobby->savedState(), completed ? State::none : c.saved);
  EXPECT_EQ(lobby->pendingState(), State::none);
}

// Net_500 stands for a failed transfer and gives the Version_Check text; the two refusals end with
// their own code in brackets.
INSTANTIATE_TEST_SUITE_P(
    PortalRoad, HubFailureTest,
    ::testing::Values(HubFailureCase{"LoginRefused", "Portal_Shop_LoginReq", &Failed<Shared::Portal_Shop_LoginAck>,
                                     eError::Invalid_SessionToken,
                                     "[" + std::to_string(static_cast<int>(eError::Invalid_SessionToken)) + "]",
                                     State::GameStateLobbyState_PortalShopLogin},
                      HubFailureCase{"TradeRefused", "Portal_TradeReq", &Failed<Shared::Portal_TradeAck>, eError::Not_Logined,
                                     "[" + std::to_string(static_cast<int>(eError::Not_Logined)) + "]",
                                     State::GameStateLobbyState_PortalShopTradeConnectComplete},
                      HubFailureCase{"TradeTransferFailure", "Portal_TradeReq", &Failed<Shared::Portal_TradeAck>, eError::Net_500,
                                     "Version_Check",
                                     State::GameStateLobbyState_PortalShopTradeConnectComplete}),
    [](const auto& info) { return std::string(info.param.name); });

// An amount the server must refuse, tried against a balance of 10, and the error code the pop-up
// must end with.
struct RefusedTradeCase {
  const char* name;
  std::int64_t amount;
  eError error;
};

class RefusedTradeTest : public PortalRoadTest, public ::testing::WithParamInterface<RefusedTradeCase> {};

// A trade of nothing, of a negative count or of more than the balance is
// refused as a shop refuses it, and the balance stays.
TEST_P(RefusedTradeTest, TheServerRefusesItAndTheBalanceStays) {
  const RefusedTradeCase& c = GetParam();
  SetBalance(4000, 10);
  lobby->OnPortalShopWebCallBack(4000, c.amount);
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  Settle();
  ASSERT_EQ(server.world.Calls("Portal_TradeReq").size(), 1u);
  // The amount reaches the server unchanged, even when it is zero or negative: the refusal comes
  // from the server and not from a check in the lobby.
  EXPECT_EQ(server.world.Calls("Portal_TradeReq")[0].request["count"], c.amount);
  const auto pops = PagePops();
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_TRUE(pops[0].ends_with("[" + std::to_string(static_cast<int>(c.error)) + "]")) << pops[0];
  EXPECT_EQ(PageCalls("callBackBuyItem"), 0);
  EXPECT_EQ(Balance(4000), 10);
}

// The smallest 64-bit value has no positive counterpart, so a check that negates the amount would
// overflow; it must be refused by its sign. Eleven is one more than the balance, the smallest
// amount that fails for lack of goods.
INSTANTIATE_TEST_SUITE_P(
    PortalRoad, RefusedTradeTest,
    ::testing::Values(RefusedTradeCase{"Nothing", 0, eError::Invalid_Packet_data},
                      RefusedTradeCase{"Negative", -5, eError::Invalid_Packet_data},
                      RefusedTradeCase{"MostNegative", std::numeric_limits<std::int64_t>::min(), eError::Invalid_Packet_data},
                      RefusedTradeCase{"PastTheBalance", 11, eError::Goods_NotEnough}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer to the connection info request that ends the purchase, with the full pop-up message
// and the update flag sent with it.
struct ConnectInfoCase {
  const char* name;
  PostAnswer answer;
  std::string pop;
  bool update;
};

class PortalConnectInfoTest : public PortalRoadTest, public ::testing::WithParamInterface<ConnectInfoCase> {};

TEST_P(PortalConnectInfoTest, AConnectInfoRefusalStopsBeforeTheHub) {
  const ConnectInfoCase& c = GetParam();
  const PostAnswer answer = c.answer;
  server.manager.Script("Connect/ConnectInfo", [answer](const ReceivedPost&) { return answer; });
  // Requests made before the purchase are already in this list, so the test compares with the
  // count taken here. One more means that the refusal is not followed by a second attempt.
  const std::size_t asked = server.manager.Posts().size();
  lobby->OnPortalShopWebCallBack(4000, 1);
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  Settle();

  EXPECT_EQ(server.manager.Posts().size(), asked + 1);
  const auto pop = PageCall<Data::setErrorPup>("setErrorPup");
  ASSERT_TRUE(pop);
  // Here the message is compared as a whole, and isUpdate lets the page tell a demanded update
  // from a plain failure.
  EXPECT_EQ(pop->msg, c.pop);
  EXPECT_EQ(pop->isUpdate, c.update);
  EXPECT_EQ(PagePops().size(), 1u);
  EXPECT_TRUE(server.world.Connections().empty());
  EXPECT_TRUE(server.world.Calls().empty());
  // The saved step still names the request that failed, and no hub connection was opened.
  EXPECT_EQ(lobby->savedState(), State::GameStateLobbyState_PortalShopConnectInfo);
  EXPECT_EQ(lobby->pendingState(), State::none);
  EXPECT_EQ(lobby->lobbyState(), Lobby::LobbyState_WEB);
}

Shared::Connect_InfoAck UpdateDemand() {
  Shared::Connect_InfoAck ack;
  // Setting this one field is enough to turn a default answer into an update demand.
  ack.recommended_update = 1;
  return ack;
}

INSTANTIATE_TEST_SUITE_P(
    PortalRoad, PortalConnectInfoTest,
    ::testing::Values(ConnectInfoCase{"TransferFailure", PostAnswer::Status(500), "Version_Check", false},
                      ConnectInfoCase{"UpdateDemand", PostAnswer::Of(UpdateDemand()), "Page_Version_Up_Download", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a developer test owns the world hub, its connection moves neither road
// for the rest of the run.
TEST_F(PortalRoadTest, ATestConnectionIsLeftAlone) {
  // The handler stays registered with the network singleton and may run after this scope has
  // ended, so it shares ownership of the counter.
  const auto connected = std::make_shared<int>(0);
  net::NetProtocolMgr::Instance().GameEvent_OnConnected.Add([connected] { ++*connected; });
  const State saved = lobby->savedState();
  lobby->TestConnectP();
  EXPECT_TRUE(lobby->isTest);
  ASSERT_TRUE(RunUntil([&] { return *connected == 1; }));
  Settle();
  // The connection is open but no hub request follows it: neither the world login nor the shop
  // login is sent.
  EXPECT_EQ(server.world.Connections().size(), 1u);
  EXPECT_TRUE(server.world.Calls().empty());
  EXPECT_EQ(lobby->savedState(), saved);
  EXPECT_EQ(lobby->pendingState(), State::none);

  lobby->TestCloseP();
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty(); }));
  // Closing the test connection does not clear isTest. The purchase therefore connects, which
  // raises the counter to 2, but goes no further.
  lobby->OnPortalShopWebCallBack(4000, 1);
  ASSERT_TRUE(RunUntil([&] { return *connected == 2; }));
  Settle();
  EXPECT_TRUE(server.world.Calls().empty());
  // The road rests at the connecting step, one before PortalShopLogin, which is why the hub has
  // received no calls.
  EXPECT_EQ(lobby->savedState(), State::GameStateLobbyState_PortalShopLoginConnectWorldServer);
  EXPECT_EQ(lobby->pendingState(), State::none);
}

// The developer panel's two portal buttons, touched on the panel as the
// client places it, start the lobby's test purchase and its bare test
// connection.
TEST_F(PortalRoadTest, TheTestPanelStartsATestPurchaseAndATestConnection) {
  constexpr const char* kPanel = "objStateCommon/objDevTestPanel";
  app::DevAssembly::PlacePanel();
  // The panel is looked up under objStateCommon, the same parent that the touch path names, so a
  // panel placed elsewhere fails here and not at the first touch.
  engine::Transform* panel = system::HierarchyMgr::Instance().objStateCommon->transform().Find("objDevTestPanel");
  ASSERT_NE(panel, nullptr);
  // Shown as the title's development panel shows it; this scene has no title.
  panel->gameObject().SetActive(true);
  // The button stands for a purchase of one unit of goods 4000 through the entry without a kind,
  // so it runs the same steps as a purchase from the page.
  ASSERT_TRUE(Tap(std::string(kPanel) + "/btnOnClickPortalTrade"));
  EXPECT_EQ(lobby->pendingState(), State::GameStateLobbyState_PortalShopConnectInfo);
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackBuyItem") == 1; }));
  const auto trades = server.world.Calls("Portal_TradeReq");
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_EQ(trades[0].request["trade_type"], static_cast<int>(eTradeType::PORTAL_PAY));
  EXPECT_EQ(trades[0].request["goods_id"], 4000);
  EXPECT_EQ(trades[0].request["count"], 1);

  // Once the purchase has closed the hub and its loading cover is gone.
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty() && !root->objLoading()->activeSelf(); }));
  // The test purchase leaves isTest unset. It has to come before the test connection, since a
  // purchase made after isTest is set would stop once the hub is connected.
  EXPECT_FALSE(lobby->isTest);
  ASSERT_TRUE(Tap(std::string(kPanel) + "/btnOnClickPConnect"));
  EXPECT_TRUE(lobby->isTest);
  EXPECT_TRUE(RunUntil([&] { return server.world.Connections().size() == 1; }));
}

}  // namespace
}  // namespace zarvo::vrell::testing
