// The card-received pop-up and its card view, without a server: the card,
// the town letters, the issue window and where its buttons lead.
#include "src/economy/pop_get_card.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device/services.h"
#include "src/data/player_data.h"
#include "src/economy/id_card_assembly.h"
#include "src/economy/ui_id_card.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;
using Ui::PopGetCard;
using zarvo::vrell::Common::Ui_Type;

// The window is half open: the button test shows it at kStart itself and one second before kEnd,
// but not at kEnd.
const DateTime kStart(2026, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);
const DateTime kEnd(2026, 4, 1, 0, 0, 0, 0, DateTimeKind::Utc);

class PopGetCardTest : public UiTest {
 protected:
  PopGetCardTest() : UiTest({"UI_GetCard", "UI_NFT_Publish_Request", "UI_NFT_Publish_Complete"}) {
    Ui::IdCardAssembly::Assemble();
    player.nick = "Mira";
    player.avatars.try_emplace(1, Shared::AvatarData(0, 3, 0, 12, 0, 0, 0, 0, 0));
    // The card has an issue time and no NFT state. Its one-digit month, day and minute make the
    // zero padding visible in the expected texts.
    player.SetIDCard(Shared::IDCardData{DateTime(2026, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc), std::nullopt});
    player.NFT_start_date = kStart;
    player.NFT_end_date = kEnd;
    SetText("Popup_DominTicket_Quest_Title", "You are a resident");
    SetText("Popup_DominTicket_Get_Notice_Button_Select", "Choose a plot");
    SetText("Popup_DominTicket_NFTrequest", "Request an NFT");
  }

  // One test changes the device's default date form, so the services are reset here to keep that
  // form from reaching a later test.
  ~PopGetCardTest() override { device::Services::Reset(); }

  // The check is an EXPECT because gtest's fatal ASSERT macros need a function that returns void,
  // and this one returns a reference. A failure prints the root's own reason.
  PopGetCard& Open() {
    auto* pop = root->GetOpenUi<PopGetCard>(Ui_Type::Ui_PopGetCard);
    EXPECT_NE(pop, nullptr) << root->UiOpenError();
    return *pop;
  }

  PlayerData& player = PlayerData::Instance();
};

TEST_F(PopGetCardTest, ShowsTheCardWithItsTownAndPlot) {
  // Set before Open() so that the card finds the plot when it is filled. The 12 and 7 come out as
  // "X12 Y7", and the area 3 becomes "D", as GetTownName(3) gives it.
  player._tonw_Data = Shared::Town_Data(12, 7, 3, 1, "Mira");
  PopGetCard& pop = Open();
  Ui_ID_Card& card = *pop._uiIdCard;
  EXPECT_EQ(pop._txtTitle->text(), "You are a resident");
  EXPECT_EQ(pop._txtBtnGoTown->text(), "Choose a plot");
  EXPECT_EQ(pop._txtBtnGoNFT->text(), "Request an NFT");
  EXPECT_EQ(card._txtNick->text(), "Mira");
  EXPECT_EQ(card._txtLv->text(), "Lv 12");
  EXPECT_EQ(card._txtMakeDate->text(), "03/05/2026 14:07:09");  // the device keeps UTC here
  EXPECT_TRUE(card._txtTown->gameObject().activeSelf());
  EXPECT_EQ(card._txtTown->text(), "D TOWN");
  EXPECT_EQ(card._txtTownLocation->text(), "X12 Y7");
  EXPECT_TRUE(card._imgHouse->gameObject().activeSelf());
}

// The issue date follows the device's form, with the player's words in it.
TEST_F(PopGetCardTest, TheIssueDateIsInTheDevicesFormAndThePlayersLanguage) {
  // The expected text uses the second and third patterns, the short date and the time. The hour 14
  // becomes 2 through "h", and "tt" is filled from the Date_PM text rather than from a fixed AM or
  // PM.
  device::Services::Headless().android.SetDefaultDateForm({"yyyy'年'M'月'd'日'dddd", "yyyy/MM/dd", "tt h:mm:ss"});
  SetText("Date_PM", "午後");
  PopGetCard& pop = Open();
  EXPECT_EQ(pop._uiIdCard->_txtMakeDate->text(), "2026/03/05 午後 2:07:09");
}

TEST_F(PopGetCardTest, WithoutAPlotTheTownAndHouseAreHiddenAndTheRestIsFilled) {
  PopGetCard& pop = Open();
  Ui_ID_Card& card = *pop._uiIdCard;
  EXPECT_FALSE(card._txtTown->gameObject().activeSelf());
  EXPECT_FALSE(card._txtTownLocation->gameObject().activeSelf());
  EXPECT_FALSE(card._imgHouse->gameObject().activeSelf());
  EXPECT_EQ(card._txtNick->text(), "Mira");
  EXPECT_TRUE(player.IsMyGroundOwnSelect()) << "a holder without a plot may choose one";
  // Owning a plot is enough to end the choice, although the card is still held.
  player._tonw_Data = Shared::Town_Data(1, 1, 0, 1, "Mira");
  EXPECT_FALSE(player.IsMyGroundOwnSelect());
  player._myIDCard.reset();
  EXPECT_FALSE(player.IsMyGroundOwnSelect());
}

TEST_F(PopGetCardTest, TownLettersByArea) {
  // Areas 0 to 7 run from A to H, and larger ones fall back to A. The 9 tells this from wrapping
  // round: 9 modulo 8 is 1, which would give B.
  const std::pair<std::uint32_t, const char*> cases[] = {{0, "A"}, {1, "B"}, {3, "D"}, {7, "H"}, {8, "A"}, {9, "A"}};
  for (const auto& [area, letter] : cases) {
    SCOPED_TRACE(area);
    EXPECT_EQ(Ui_ID_Card::GetTownName(area), letter);
  }
}

TEST_F(PopGetCardTest, TheNFTButtonShowsFromTheWindowsStartUntilBeforeItsEnd) {
  PopGetCard& pop = Open();
  const std::pair<DateTime, bool> cases[] = {
      {kStart.AddSeconds(-1), false}, {kStart, true}, {kEnd.AddSeconds(-1), true}, {kEnd, false}};
  for (const auto& [now, shown] : cases) {
    SCOPED_TRACE(now.ToIso8601());
    pop.SetTime(now);
    EXPECT_EQ(pop._btnNFT->gameObject().activeSelf(), shown);
  }
  // A window whose start is not before its end never opens.
  player.NFT_end_date = kStart;
  // With both ends at kStart, the time passes the start test but is not before the end, so the
  // button stays hidden.
  pop.SetTime(kStart);
  EXPECT_FALSE(pop._btnNFT->gameObject().activeSelf());
}

TEST_F(PopGetCardTest, TheButtonsLeadOnAndHideThePopUp) {
  PopGetCard& pop = Open();
  // Puts the time inside the window, so the NFT button is on offer whatever the engine's clock
  // says.
  pop.SetTime(kStart);
  pop._btnTown->onClick.Invoke();
  EXPECT_FALSE(pop.gameObject().activeSelf());
  // The town screens are not assembled here: the root tells that the plot map was asked for.
  EXPECT_NE(root->UiOpenError().find("Ui_Town_Select_Map"), std::string::npos) << root->UiOpenError();

  // The second opening must return the hidden object. If it added its listeners again, one click
  // would run the handler twice, hence the count of 1.
  PopGetCard& again = Open();
  EXPECT_EQ(&again, &pop) << "made once, reused";
  EXPECT_EQ(pop._btnTown->onClick.Count(), 1u) << "listeners replaced, not added";
  pop._btnNFT->onClick.Invoke();
  EXPECT_FALSE(pop.gameObject().activeSelf());
  // Unlike the town map, the request screen is among the names given to the fixture's constructor,
  // so here the target really opens.
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_NFTPublishRequest));
}

}  // namespace
}  // namespace zarvo::vrell::testing
