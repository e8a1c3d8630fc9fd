// The mailbox screen over the player's mail, without a server: the order of
// the rows, their states, gift cells, titles and remaining time, and the
// notification of a new mail.
#include "src/social/ui_mail_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/data/player_data.h"
#include "src/net/messages/social_messages.h"
#include "src/social/mail_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;
using Shared::eGiftType;
using Shared::MailList_Data;
using Ui::Common::MailBoxScrollItem;
using Ui::Common::UIMailBox;
using State = MailBoxScrollItem::eMailBox_Type;

// The toast's backing object; the tests ask whether it is shown and reach its message label below
// it.
constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack";

// Each test fills player.mail_list before calling Open(), because the screen makes its rows from
// the list as it stands at that moment. The clock is set to kNow first, so expiry and remaining
// time come out as exact values.
class MailBoxTest : public UiTest {
 protected:
  MailBoxTest() : UiTest({"UI_MailBox_new"}) {
    Ui::MailAssembly::Assemble();
    engine.clock().SetUtcNow(kNow);
    // Days, hours and minutes fill {0}, {1} and {2}, which lets a test compare the whole text,
    // such as "1d 3h 25m".
    SetText("mailbax_text_time", "{0}d {1}h {2}m");
    // Expected as the title of a Rocks_Buy mail in place of its own sender, "Vrell".
    SetText("mailbox_text_rocks_sender_1", "Shop");
    SetText("mailbox_Button_empty", "Nothing to take");
  }

  // Builds an unread mail with a gift in the first slot, deleted `left` after kNow; a negative
  // `left` makes it already expired. With eGiftType::None the slot still keeps index 4000 and
  // count 20, so such a row also shows that a gift is recognised by its kind and not by its
  // numbers.
  static MailList_Data Mail(std::int64_t id, eGiftType type = eGiftType::Goods, engine::TimeSpan left = kWeek) {
    MailList_Data mail;
    mail.id = id;
    mail.sender = "Vrell";
    mail.msg = "mail " + std::to_string(id);
    mail.gift_type1 = type;
    mail.index1 = 4000;
    mail.count1 = 20;
    mail.delete_date = kNow + left;
    return mail;
  }
  UIMailBox* Open() { return root->GetOpenUi<UIMailBox>(zarvo::vrell::Common::Ui_Type::Ui_MailBox); }
  static std::string TimeOf(const MailBoxScrollItem& row) { return row._txt_Time->text(); }

  static inline const engine::DateTime kNow = engine::DateTime(2024, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  static inline const engine::TimeSpan kWeek = engine::TimeSpan::FromDays(7);
  PlayerData& player = PlayerData::Instance();
};

// Opening the screen sorts the player's own list, so the order is read from player.mail_list after
// Open(): 5, 9, 7 becomes 9, 7, 5.
TEST_F(MailBoxTest, RowsShowTheLargestIdFirstAndKeepThePlayersListInThatOrder) {
  player.mail_list = {Mail(5), Mail(9), Mail(7)};
  UIMailBox* box = Open();
  ASSERT_NE(box, nullptr);
  std::vector<std::int64_t> order;
  for (const MailList_Data& mail : player.mail_list) order.push_back(mail.id);
  EXPECT_EQ(order, (std::vector<std::int64_t>{9, 7, 5}));
  for (const std::int64_t id : order) {
    ASSERT_NE(box->RowOf(id), nullptr) << id;
    EXPECT_TRUE(box->RowOf(id)->gameObject().activeSelf());
    EXPECT_EQ(box->RowOf(id)->_text_Content->text(), "mail " + std::to_string(id));
  }
  EXPECT_FALSE(Shown("uiParentTop/UI_MailBox_new/_obj_NoMail"));
}

TEST_F(MailBoxTest, EachRowTakesItsStateFromGiftsReceiptAndExpiry) {
  MailList_Data textOnly = Mail(1, eGiftType::None);
  MailList_Data expired = Mail(2, eGiftType::Goods, engine::TimeSpan::FromMinutes(-1));
  MailList_Data third = Mail(3, eGiftType::None);  // only the third slot holds a gift
  third.gift_type3 = eGiftType::Item;
  third.index3 = 20001;
  third.count3 = 2;
  MailList_Data takenTwo = Mail(4);
  // SetReceived writes 1; the 2 here shows that another nonzero value also counts as taken.
  takenTwo.is_receive = 2;
  MailList_Data shop = Mail(5);
  shop.mail_type = Shared::eMailType::Rocks_Buy;
  MailList_Data ghostGift = Mail(6, eGiftType::None);  // an id and count in a slot of kind None
  ghostGift.index2 = 10001;
  ghostGift.count2 = 5;
  player.mail_list = {textOnly, expired, third, takenTwo, shop, ghostGift};
  UIMailBox* box = Open();
  ASSERT_NE(box, nullptr);

  struct Case {
    std::int64_t id;
    State state;
    std::vector<bool> cells;
  };
  const Case cases[] = {
      {1, State::Only_Text, {false, false, false, false}}, {2, State::Time_Over, {true, false, false, false}},
      {3, State::Before_Get, {false, false, true, false}}, {4, State::Get_Complete, {true, false, false, false}},
      {5, State::Before_Get, {true, false, false, false}}, {6, State::Only_Text, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    const MailBoxScrollItem* row = box->RowOf(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(row->state(), c.state) << c.id;
    // The take button can be pressed only while a gift is still waiting, so taken, expired and
    // text-only rows must all have it disabled.
    EXPECT_EQ(row->_btn_Get->interactable(), c.state == State::Before_Get) << c.id;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(row->_obj_Items[i]->activeSelf(), c.cells[i]) << c.id << " cell " << i;
      // The button labels are indexed by the state's numeric value. Reordering eMailBox_Type
      // without reordering _obj_Button_Texts would show the wrong label.
      EXPECT_EQ(row->_obj_Button_Texts[i]->activeSelf(), static_cast<int>(c.state) == i) << c.id << " label " << i;
    }
  }
  // Gift slots count from one and cells from zero, so the third slot's count of 2 stands in cell
  // 2.
  EXPECT_EQ(box->RowOf(3)->_txt_Items[2]->text(), "2");
  EXPECT_EQ(box->RowOf(5)->_text_Title->text(), "Shop");
  EXPECT_EQ(box->RowOf(1)->_text_Title->text(), "Vrell");
  // An expired row runs no countdown; the others show their time at once.
  EXPECT_EQ(TimeOf(*box->RowOf(2)), "");
  EXPECT_EQ(TimeOf(*box->RowOf(1)), "7d 0h 0m");
}

TEST_F(MailBoxTest, TheRemainingTimeCountsOnPastTheDeletionTime) {
  player.mail_list = {Mail(1, eGiftType::None, engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(3) +
                                                   engine::TimeSpan::FromMinutes(25))};
  UIMailBox* box = Open();
  ASSERT_NE(box, nullptr);
  const MailBoxScrollItem& row = *box->RowOf(1);
  EXPECT_EQ(TimeOf(row), "1d 3h 25m");
  // A text-only row keeps counting: 90 minutes after the deletion time.
  engine.clock().SetUtcNow(kNow + engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(3) +
                           engine::TimeSpan::FromMinutes(25 + 90));
  // Running frames lets the row rewrite its text after the clock has jumped. The clock runs on
  // too, to about 90 minutes and one second past deletion, which still reads as 90 whole minutes.
  Run(1.1f);
  // Minus 90 minutes splits into 0 days, -1 hour and -30 minutes: each part is cut toward zero and
  // carries its own sign, so the day does not become -1.
  EXPECT_EQ(TimeOf(row), "0d -1h -30m");
  // Passing the deletion time does not turn a mail without gifts into Time_Over.
  EXPECT_EQ(row.state(), State::Only_Text);
}

TEST_F(MailBoxTest, AnEmptyMailboxShowsThePlaceholderAndReceiveAllOnlySaysSo) {
  UIMailBox* box = Open();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Shown("uiParentTop/UI_MailBox_new/_obj_NoMail"));
  ASSERT_TRUE(Click("uiParentTop/UI_MailBox_new/_btn_GetAll"));
  EXPECT_TRUE(Shown(kToast));
  EXPECT_EQ(TextAt(std::string(kToast) + "/txtMessage"), "Nothing to take");
}

TEST_F(MailBoxTest, ANewMailJoinsTheListAndLightsTheDotButAMissingOneChangesNothing) {
  Shared::MailNew_Noti empty;
  // A notice may arrive without a mail; it must then neither add a row's worth of data nor create
  // mail_info.
  empty.info.reset();
  Ui::MailAssembly::OnMailNew_Noti(empty);
  EXPECT_TRUE(player.mail_list.empty());
  EXPECT_FALSE(player.mail_info);

  player.mail_list = {Mail(3)};
  UIMailBox* box = Open();
  ASSERT_NE(box, nullptr);
  Shared::MailNew_Noti noti;
  noti.info = Mail(8);
  Ui::MailAssembly::OnMailNew_Noti(noti);
  ASSERT_EQ(player.mail_list.size(), 2u);
  // mail_info was still empty after the first notice, so it is the notice with a mail that creates
  // it and sets the new-mail flag.
  ASSERT_TRUE(player.mail_info);
  EXPECT_EQ(player.mail_info->is_new_mail, 1);
  // The open screen shows it only when it is opened again; its rows still
  // find their own mail after the list grew.
  EXPECT_EQ(box->RowOf(8), nullptr);
  ASSERT_NE(box->RowOf(3), nullptr);
  box->RowOf(3)->SetReceived();
  // The notice appends without sorting, so mail 3 is still at the front until the next opening
  // puts 8 before it. The old row must mark that entry even if growing the list moved its
  // elements.
  EXPECT_EQ(player.mail_list.front().is_receive, 1);
}

}  // namespace
}  // namespace zarvo::vrell::testing
