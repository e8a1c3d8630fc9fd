// The assembled client's mailbox against the devserver: the welcome mail of
// the world login, opened from the HUD, every gift taken at once, a mail
// taken elsewhere, the server's clean-up and a mail that arrives meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_road.h"
#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "platform/ui/event_system.h"
#include "src/data/player_data.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_mail_box.h"
#include "src/ui/ui_root.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;
using Ui::Common::MailBoxScrollItem;
using Ui::Common::UIMailBox;
using State = MailBoxScrollItem::eMailBox_Type;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kMailBox = "uiParentTop/UI_MailBox_new";
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";
constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack";

class MailRoadTest : public ClientRoadTest {
 protected:
  static bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }
  // In the world, its HUD no longer under the loading cover, as a player waits for it.
  bool InWorld() {
    return ReachLobby() && SignInOnPage() && ReachWorld() &&
           RunUntil([] { return Shown(kHud) && Idle() && !app::road::LoadingCoverUp(); }) && PutTheGreetingAway();
  }
  static UIMailBox* Box() { return Ui::UiRoot::inst->UiGet<UIMailBox>(Common::Ui_Type::Ui_MailBox); }
  static State StateOf(std::int64_t id) {
    const MailBoxScrollItem* row = Box()->RowOf(id);
    return row ? row->state() : static_cast<State>(-1);
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  static std::vector<std::int64_t> Asked(const devserver::HubCall& call) {
    return call.request.at("confirm_list").get<std::vector<std::int64_t>>();
  }
  // Opens the mailbox from the HUD and waits for the open reply.
  bool OpenMailBox() { return Tap(std::string(kHud) + "/btn_MailBox") && RunUntil([] { return Shown(kMailBox) && Idle(); }); }
  // The reward pop-up's gifts, as "id:count".
  static std::vector<std::string> RewardLines() {
    std::vector<std::string> lines;
    auto* pop = Ui::UiRoot::inst->GetPopReward();
    if (!pop || !pop->gameObject().activeSelf()) return lines;
    for (int i = 0; i < Ui::Common::PopReward::kFixedSlots; ++i) {
      const std::string slot = std::string(kReward) + "/obj_Item_Group/scrollItem" + std::to_string(i);
      if (Shown(slot)) lines.push_back(TextAt(slot + "/txt_Num"));
    }
    return lines;
  }
};

TEST_F(MailRoadTest, ReceiveAllOverThreeMailsShowsTheRewardsAppliesThemAndMarksTheNamedMails) {
  ASSERT_TRUE(InWorld());
  PlayerData& player = PlayerData::Instance();
  ASSERT_EQ(player.mail_list.size(), 4u) << "the welcome mail comes with the world login";
  EXPECT_TRUE(Shown(std::string(kHud) + "/btn_MailBox/_obj_MailBox_Reddot"));

  ASSERT_TRUE(OpenMailBox());
  EXPECT_EQ(server().world.Calls("Mail_OpenReq").size(), 1u);
  EXPECT_FALSE(Shown(std::string(kHud) + "/btn_MailBox/_obj_MailBox_Reddot")) << "the open reply says nothing is new";
  EXPECT_EQ(StateOf(104), State::Only_Text);
  EXPECT_EQ(player.GetQelCnt(), 77);

  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_GetAll"));
  ASSERT_TRUE(RunUntil([] { return !RewardLines().empty(); }));
  const auto calls = server().world.Calls("Mail_ConfirmReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Asked(calls.front()), (std::vector<std::int64_t>{103, 102, 101})) << "the list's order, largest id first";
  // 20 Qel, two drinks, then a ticket and 5 Qel, as the server handed them over.
  EXPECT_EQ(RewardLines(), (std::vector<std::string>{"20", "2", "1", "5"}));
  for (const std::int64_t id : {101, 102, 103}) EXPECT_EQ(StateOf(id), State::Get_Complete) << id;
  EXPECT_EQ(StateOf(104), State::Only_Text);
  EXPECT_EQ(player.GetQelCnt(), 102);
  EXPECT_EQ(player.items.at(devserver::kEnergyDrink).count, 2);
  EXPECT_EQ(player.items.at(devserver::kBlessTicket).count, 1);

  ASSERT_TRUE(Tap(std::string(kReward) + "/btn_Confirm"));
  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_Close"));
  ASSERT_TRUE(Tap(std::string(kHud) + "/_img_GoodsButton"));
  EXPECT_EQ(TextAt(std::string(kHud) + "/_obj_GoodsPopup/Game_Hud_Goods/txt_Goods_0"), "102");
  // The purses close by their back, as a player taps beside them.
  ASSERT_TRUE(Tap(std::string(kHud) + "/_obj_GoodsPopup/btn_GoodsBg"));

  // Nothing is left to take: a second receive-all sends nothing.
  ASSERT_TRUE(OpenMailBox());
  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_GetAll"));
  RunFor(5);
  EXPECT_EQ(server().world.Calls("Mail_ConfirmReq").size(), 1u);
}

TEST_F(MailRoadTest, OnlyTheMailsTheReplyNamesAreMarkedAndOnlyTheDeletedOnesGo) {
  ASSERT_TRUE(InWorld());
  PlayerData& player = PlayerData::Instance();
  const auto mail = [&player](std::int64_t id) {
    return *std::ranges::find(player.mail_list, id, &Shared::MailList_Data::id);
  };
  // Another device took the drinks of mail 102 after this client's login.
  server().mail.TakeElsewhere(player.id, 102);
  ASSERT_TRUE(OpenMailBox());
  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_GetAll"));
  ASSERT_TRUE(RunUntil([] { return !RewardLines().empty(); }));
  EXPECT_EQ(Asked(server().world.Calls("Mail_ConfirmReq").front()), (std::vector<std::int64_t>{103, 102, 101}));
  EXPECT_EQ(RewardLines(), (std::vector<std::string>{"20", "1", "5"}));
  EXPECT_EQ(StateOf(101), State::Get_Complete);
  EXPECT_EQ(StateOf(103), State::Get_Complete);
  EXPECT_EQ(StateOf(102), State::Before_Get) << "the server did not hand it over";
  EXPECT_EQ(mail(102).is_receive, 0);
  EXPECT_FALSE(player.items.contains(devserver::kEnergyDrink));
  ASSERT_TRUE(Tap(std::string(kReward) + "/btn_Confirm"));

  // A mail that arrives now joins the list and lights the dot; the open
  // screen shows it when it is drawn again.
  Shared::MailList_Data gift;
  gift.sender = "Vrell";
  gift.msg = "One more";
  gift.gift_type1 = Shared::eGiftType::Goods;
  gift.index1 = devserver::kGoodsQel;
  gift.count1 = 3;
  gift.delete_date = devserver::ServerNow().AddDays(1);
  Shared::MailNew_Noti noti;
  noti.info = server().mail.Deliver(player.id, gift);
  noti.server_time = devserver::ServerNow();
  server().world.Push(server().world.Connections().front(), devserver::MakeReplies(noti));
  ASSERT_TRUE(RunUntil([&] { return player.mail_list.size() == 5; }));
  EXPECT_TRUE(Shown(std::string(kHud) + "/btn_MailBox/_obj_MailBox_Reddot"));
  EXPECT_EQ(Box()->RowOf(105), nullptr);

  // The server deletes what holds nothing more (101 to 104, 102 taken
  // elsewhere); the client drops exactly those and keeps the new one.
  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_Delete"));
  ASSERT_TRUE(Shown(kBox));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return player.mail_list.size() == 1; })) << player.mail_list.size();
  EXPECT_EQ(player.mail_list.front().id, 105);
  EXPECT_EQ(Box()->RowOf(101), nullptr);
  EXPECT_EQ(StateOf(105), State::Before_Get);
}

// The player hears of a receipt only when the reply names a mail it handed over.
TEST_F(MailRoadTest, TheReceivedToastShowsOnlyWhenTheReplyNamesAMail) {
  ASSERT_TRUE(InWorld());
  const auto named = std::make_shared<std::vector<std::int64_t>>();
  server().world.Script("Mail_ConfirmReq", [named](const devserver::HubCall&) {
    Shared::Mail_ConfirmAck ack;
    ack.confirm_list = *named;
    ack.server_time = devserver::ServerNow();
    return devserver::MakeReplies(std::move(ack));
  });
  const auto received = [] {
    return Shown(kToast) && TextAt(std::string(kToast) + "/txtMessage") == Text("mailbox_Button_allGet_ok");
  };
  const auto answered = [&](std::size_t calls) {
    return RunUntil([&] { return server().world.Calls("Mail_ConfirmReq").size() == calls && Idle(); });
  };
  ASSERT_TRUE(OpenMailBox());
  ASSERT_TRUE(Tap(std::string(kMailBox) + "/_btn_GetAll"));
  ASSERT_TRUE(answered(1));
  RunFor(2);
  EXPECT_FALSE(received()) << "receive-all took nothing";
  ASSERT_TRUE(Tap(Box()->RowOf(101)->_btn_Get->gameObject()));
  ASSERT_TRUE(answered(2));
  RunFor(2);
  EXPECT_FALSE(received()) << "the row's mail was not handed over";
  EXPECT_EQ(StateOf(101), State::Before_Get);

  *named = {101};
  ASSERT_TRUE(Tap(Box()->RowOf(101)->_btn_Get->gameObject()));
  ASSERT_TRUE(answered(3));
  EXPECT_TRUE(RunUntil(received));
  EXPECT_EQ(StateOf(101), State::Get_Complete);
}

// The run's mail steps: the mailbox opened from the HUD, every gift taken,
// the rewards confirmed and the mailbox closed, the HUD free again.
TEST_F(MailRoadTest, TheHeadlessPlayerTakesEveryGiftAndClosesTheMailbox) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::MailSteps(), printed)) << printed;
  EXPECT_EQ(server().world.Calls("Mail_ConfirmReq").size(), 1u);
  EXPECT_EQ(PlayerData::Instance().GetQelCnt(), 102);
  EXPECT_FALSE(Shown(kMailBox));
  engine::GameObject* button = engine::GameObject::Find(std::string(kHud) + "/btn_MailBox");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(engine::ui::EventSystem::current().Probe(*button).reaches());
}

}  // namespace
}  // namespace zarvo::vrell::testing
