// The temple screen without a server: the once-a-day phase, the records it
// fills in, the price, the checks of the wish button, the wait that gives up,
// and the banners of the chat hub's wish and gift notices.
#include "src/social/ui_bless_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/core/command_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/social_messages.h"
#include "src/social/bless_assembly.h"
#include "src/social/bless_box_shake.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/popup_layer.h"
#include "src/ui/ui_root_popup.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;
using Shared::Bless_BoxStateData;
using Ui::Common::UIBlessBox;
using Phase = UIBlessBox::BlessBoxPhase;

// Path of the notice box. Its text and its single button are looked up below this path, and Shown
// on it tells whether a notice is up.
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

// Opens the temple screen on a small building table and checks its phase, the player's wish
// records and the commands it sends. No server is set up, so a wish gets no reply and the chat
// notices are handed to BlessAssembly directly.
class TempleTest : public UiTest {
 protected:
  TempleTest() : UiTest({"UI_BlessBox_new"}) {
    Ui::BlessAssembly::Assemble();
    engine.clock().SetUtcNow(kNow);
    std::vector<Shared::building_info_spec> rows;
    // Three temples and one bank. Id 41 is missing, so the temples must be found by their type and
    // not by counting up from 40.
    for (const auto& [id, type] : {std::pair{30u, Shared::eBuildingType::Bank},
                                   std::pair{40u, Shared::eBuildingType::BlessTemple},
                                   std::pair{42u, Shared::eBuildingType::BlessTemple},
                                   std::pair{43u, Shared::eBuildingType::BlessTemple}}) {
      Shared::building_info_spec row;
      row.id = id;
      row.type = type;
      rows.push_back(row);
    }
    Shared::BuildingInfoTableInfo info;
    info.rows = std::move(rows);
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
        std::make_shared<Table::BuildingInfoTable>(std::move(info)));
    SetText("Toastmessage_blessbox_input_null", "Write a wish");
    SetText("Popup_Chat_Forbiddenword", "Not that word");
    SetText("bless_popup_lack_QLS", "Not enough Qel");
    SetText("bless_waiting_popup_text", "No answer");
    SetText("bless_broadcast_result", "{0} wished: {1}");
    // Goods 4000 is the balance that GetQelCnt reads. Its 10 exactly cover the default price, so
    // one less is already too little.
    player.goods = {{4000, Shared::GoodsData(4000, 10, kNow)}};
    player.nick = "me";
    // Records each command type in order, so a test can show that leaving the temple sends the
    // building exit once and nothing else.
    brenn::system::CommandMgr::Instance().AddListener(
        {this, nullptr, [this](brenn::system::CommandInfo cmd) { commands.push_back(cmd.command_type); }});
  }

  UIBlessBox* Temple() const { return root->UiGet<UIBlessBox>(zarvo::vrell::Common::Ui_Type::Ui_BlessBox); }
  // Opens the screen and then gives it the building, which is what sets the phase and fills in the
  // records. Returns null if the screen did not open, so callers check it first.
  UIBlessBox* Enter(std::uint32_t building) {
    auto* temple = root->GetOpenUi<UIBlessBox>(zarvo::vrell::Common::Ui_Type::Ui_BlessBox);
    if (temple) temple->SetDataValue(building);
    return temple;
  }
  static std::string BoxText() { return TextAt(std::string(kBox) + "/txtMessage"); }

  // Eight in the morning UTC, far enough from midnight to tell a new UTC day from a span of 24
  // hours.
  static inline const DateTime kNow = DateTime(2024, 6, 1, 8, 0, 0, 0, DateTimeKind::Utc);
  PlayerData& player = PlayerData::Instance();
  std::vector<brenn::system::CommandType> commands;
};

TEST_F(TempleTest, TheFirstVisitFillsInEveryTempleAndOpensForAWishAtTheDefaultPrice) {
  UIBlessBox* temple = Enter(40);
  ASSERT_NE(temple, nullptr);
  EXPECT_EQ(temple->phase(), Phase::UI_Wish);
  EXPECT_EQ(temple->current_Bless_ID(), 40u);
  EXPECT_EQ(temple->bless_Cost(), UIBlessBox::kDefaultCost) << "no price row for the blessing ticket";
  // The dictionary started empty; entering temple 40 alone also made the records of 42 and 43,
  // each with no wishes. The bank gets none.
  ASSERT_EQ(player.blessbox_dic.size(), 3u);
  for (const std::uint32_t id : {40u, 42u, 43u}) EXPECT_EQ(player.blessbox_dic.at(id).bless_cnt, 0) << id;
  EXPECT_TRUE(Ui::Common::BroadcastManager::Instance().Force_Disable);
}

TEST_F(TempleTest, TheUtcDayOfTheLastWishDecidesThePhase) {
  struct Case {
    const char* what;
    Bless_BoxStateData state;
    Phase phase;
  };
  // At 08:00 a wish from 00:01 the same day blocks a new one, while one from 23:59 the day before,
  // only eight hours old, does not. The last row shows that today's date without a wish does not
  // count.
  const Case cases[] = {
      {"wished today", Bless_BoxStateData(40, 1, DateTime(2024, 6, 1, 0, 1, 0, 0, DateTimeKind::Utc)), Phase::UI_Complete},
      {"wished yesterday", Bless_BoxStateData(40, 4, DateTime(2024, 5, 31, 23, 59, 0, 0, DateTimeKind::Utc)),
       Phase::UI_Wish},
      {"record of today, no wish", Bless_BoxStateData(40, 0, kNow), Phase::UI_Wish},
  };
  for (const Case& c : cases) {
    player.blessbox_dic = {{40, c.state}};
    UIBlessBox* temple = Enter(40);
    ASSERT_NE(temple, nullptr);
    EXPECT_EQ(temple->phase(), c.phase) << c.what;
    // Closed so that the next case enters afresh and its phase comes from its own record.
    temple->CloseUI();
  }
}

TEST_F(TempleTest, WithThreeRecordsNothingIsFilledInAndABuildingThatIsNoTempleCloses) {
  // None of these ids is a temple in the table, yet three records are enough to skip the filling
  // in. Only the entered temple 42 is added, which gives 4; filling in all temples would give 6.
  player.blessbox_dic = {{1, Bless_BoxStateData(1, 1, kNow)}, {2, Bless_BoxStateData(2, 1, kNow)},
                         {3, Bless_BoxStateData(3, 1, kNow)}};
  UIBlessBox* temple = Enter(42);
  ASSERT_NE(temple, nullptr);
  EXPECT_EQ(player.blessbox_dic.size(), 4u);
  EXPECT_EQ(player.blessbox_dic.at(42).bless_date, kNow.Date()) << "a new temple record starts at 00:00 UTC";

  // Drops what the entry above may have sent, so the list compared below holds only the commands
  // of the bank visit.
  commands.clear();
  temple = Enter(30);
  EXPECT_FALSE(temple->gameObject().activeSelf());
  // The refusal must come before a record is made, or the bank would stay in the player's wish
  // records.
  EXPECT_FALSE(player.blessbox_dic.contains(30));
  EXPECT_EQ(commands, (std::vector<brenn::system::CommandType>{brenn::system::CMD_BUILDING_EXIT}));
}

TEST_F(TempleTest, TheWishButtonRefusesABlankWishAForbiddenWordAndAShortBalance) {
  Table::TableMgr::Instance().listBadWords = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"darn"});
  struct Case {
    const char* typed;
    std::int64_t qel;
    const char* warning;
    const char* left;
  };
  // The first two rows have enough Qel, so the text alone causes the refusal. A forbidden word
  // empties the field, while a blank wish or a short balance leaves the typed text in place.
  const Case cases[] = {
      {"   ", 10, "Write a wish", "   "},
      {"oh darn it", 10, "Not that word", ""},
      {"a good day", 9, "Not enough Qel", "a good day"},
  };
  UIBlessBox* temple = Enter(40);
  ASSERT_NE(temple, nullptr);
  for (const Case& c : cases) {
    player.goods.at(4000).count = c.qel;
    temple->_inputField->set_text(c.typed);
    ASSERT_TRUE(Click("uiParentTop/UI_BlessBox_new/_panel_Wish/_btn_Bless"));
    EXPECT_EQ(BoxText(), c.warning) << c.typed;
    EXPECT_EQ(temple->phase(), Phase::UI_Wish) << c.typed;
    EXPECT_EQ(temple->_inputField->text(), c.left) << c.typed;
    // Closes the notice, so the text read in the next case comes from a new one.
    ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));
  }
}

// Without a world hub the wish cannot leave: the wait gives up after five
// seconds and its confirm closes the temple, which gives the HUD back.
TEST_F(TempleTest, AWishThatGetsNoAnswerEndsInTheWaitsNotice) {
  UIBlessBox* temple = Enter(40);
  ASSERT_NE(temple, nullptr);
  // The balance of 10 equals the price, so the check lets it through and the screen goes on to the
  // wait.
  temple->_inputField->set_text("exactly the price");
  ASSERT_TRUE(Click("uiParentTop/UI_BlessBox_new/_panel_Wish/_btn_Bless"));
  EXPECT_EQ(temple->phase(), Phase::UI_Wait);
  // The checks at 4.9 s and 5.1 s enclose the five second wait.
  Run(4.9f);
  EXPECT_FALSE(Shown(kBox));
  Run(0.2f);
  EXPECT_EQ(BoxText(), "No answer");
  // Cleared before the confirm, so the exit command below can only come from closing the temple.
  commands.clear();
  ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));
  EXPECT_FALSE(temple->gameObject().activeSelf());
  EXPECT_FALSE(Ui::Common::BroadcastManager::Instance().Force_Disable);
  EXPECT_EQ(commands, (std::vector<brenn::system::CommandType>{brenn::system::CMD_BUILDING_EXIT}));
  EXPECT_EQ(player.GetQelCnt(), 10) << "nothing is paid without an answer";
}

TEST_F(TempleTest, TheBoxShakesWithItsQuestionMarkRisingThenPops) {
  ASSERT_NE(Enter(40), nullptr);
  engine::Transform* box = Temple()->transform().Find("_panel_BoxOpen/_obj_Box");
  ASSERT_NE(box, nullptr);
  auto* shake = box->gameObject().GetComponent<Ui::Common::BlessBoxShake>();
  ASSERT_NE(shake, nullptr);
  // Called directly, so the effect runs without a wish or a change of phase. At the start the
  // first pre effect and the question mark are on and the first end effect is off.
  shake->PopEffect();
  EXPECT_TRUE(shake->_obj_Pre_Effect[0]->activeSelf());
  EXPECT_TRUE(shake->_obj_Question->activeSelf());
  EXPECT_FALSE(shake->_obj_End_Effect[0]->activeSelf());
  // After 1.1 s the effects have changed over: every pre effect is off, every end effect is on,
  // and the question mark rests exactly at its end position.
  Run(1.1f);
  for (const auto& pre : shake->_obj_Pre_Effect) EXPECT_FALSE(pre->activeSelf());
  for (const auto& end : shake->_obj_End_Effect) EXPECT_TRUE(end->activeSelf());
  EXPECT_EQ(shake->_obj_Question->transform().localPosition(), shake->_vec_EndQuestion);
}

TEST_F(TempleTest, AWishNoticeIsASystemBannerAndAGiftWithoutANameShowsNothing) {
  auto& banners = Ui::Common::BroadcastManager::Instance();
  Shared::Bless_TempleMsgNoti wish;
  wish.nick = "me";
  // The tags test how player text is shown: a zero-width space after each "<" keeps the banner
  // from reading them as markup.
  wish.msg = "<b>rain</b>";
  // While the banners are hidden (a temple is open) the own wish only waits.
  banners.HideBroadcastUI();
  Ui::BlessAssembly::OnBless_TempleMsgNoti(wish);
  EXPECT_TRUE(banners.myBlessMsg.empty());
  // GetMessage takes the message out of the queue. This shows that the hidden wish was queued, and
  // empties the queue for the part below.
  ASSERT_TRUE(banners.GetMessage());
  banners.ShowBroadcastUI();

  Ui::BlessAssembly::OnBless_TempleMsgNoti(wish);
  ASSERT_TRUE(banners.ui_Broadcast());
  ASSERT_TRUE(banners.ui_Broadcast()->curMessage());
  EXPECT_EQ(banners.ui_Broadcast()->curMessage()->message, "me wished: <\u200Bb>rain<\u200B/b>");
  // The own wish shown while the banners run is kept for the temple's close;
  // another player's is not.
  EXPECT_EQ(banners.myBlessMsg, "<b>rain</b>");
  banners.myBlessMsg.clear();
  // The notice carries no player number that the test sets; the nick alone, "you" against the
  // player's "me", marks it as another's wish.
  wish.nick = "you";
  Ui::BlessAssembly::OnBless_TempleMsgNoti(wish);
  EXPECT_TRUE(banners.myBlessMsg.empty());

  // The second wish waits behind the running one; a gift of no item or
  // goods row queues nothing after it.
  Shared::Bless_GiftMsgNoti gift;
  gift.nick = "you";
  gift.item_id = 999;
  Ui::BlessAssembly::OnBless_GiftMsgNoti(gift);
  const auto waiting = banners.GetMessage();
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->message, "you wished: <\u200Bb>rain<\u200B/b>");
  // The first call took the waiting wish; a second message here would be the gift that has no name
  // to show.
  EXPECT_FALSE(banners.GetMessage());
}

}  // namespace
}  // namespace zarvo::vrell::testing
