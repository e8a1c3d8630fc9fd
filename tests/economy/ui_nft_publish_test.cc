// The NFT request and completion screens, with the replies handed over as
// the HTTP road would: the window on the device's clock, refusals, and what
// an accepted request stores and shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/data/player_data.h"
#include "src/economy/id_card_assembly.h"
#include "src/economy/ui_nft_publish_complete.h"
#include "src/economy/ui_nft_publish_request.h"
#include "src/ui/toast_layer.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;
using Ui::Common::UINFTPublishComplete;
using Ui::Common::UINFTPublishRequest;
using zarvo::vrell::Common::Ui_Type;

// The toast's line.
std::string TextOfChild(const engine::Component& toast) {
  // A toast without this child gives "?", so a changed layout shows up as a failed text comparison
  // instead of a null dereference.
  const engine::Transform* line = toast.transform().Find("objBack/txtMessage");
  return line ? line->gameObject().GetComponent<engine::ui::Text>()->text() : std::string("?");
}

class UiNftPublishTest : public UiTest {
 protected:
  UiNftPublishTest() : UiTest({"UI_NFT_Publish_Request", "UI_NFT_Publish_Complete"}) {
    Ui::IdCardAssembly::Assemble();
    // 20:00 on the device, 11:00 UTC; the window opens at 10:00 UTC.
    engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
    engine.clock().SetUtcNow(DateTime(2026, 3, 1, 11, 0, 0, 0, DateTimeKind::Utc));
    player.nick = "Mira";
    // "00" is the starting state that the refusal tests expect to find untouched.
    player.SetIDCard(Shared::IDCardData{DateTime(2026, 2, 1, 0, 0, 0, 0, DateTimeKind::Utc), "00"});
    player.NFT_start_date = DateTime(2026, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    player.NFT_end_date = DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    SetText("Toastmessage_NFT_period", "Requests are closed");
    // The {0} is replaced by the nickname, which gives "Mira, your request is in" on the
    // completion screen.
    SetText("Popup_NFT_Request_complete_Desc_3", "{0}, your request is in");
  }

  UINFTPublishRequest& Open() {
    auto* screen = root->GetOpenUi<UINFTPublishRequest>(Ui_Type::Ui_NFTPublishRequest);
    EXPECT_NE(screen, nullptr) << root->UiOpenError();
    return *screen;
  }
  // State and keyword are optional so that a test can tell a field left out from one sent empty.
  static Shared::Nft_IDCard_MakeAck Reply(Shared::eError error, std::optional<std::string> state = std::nullopt,
                                          std::optional<std::string> keyword = std::nullopt) {
    Shared::Nft_IDCard_MakeAck ack(DateTime(), error);
    ack.state = std::move(state);
    ack.keyword = std::move(keyword);
    return ack;
  }
  // Calls the screen's completion handler directly, so no request is sent and the effects can be
  // checked on the next line.
  void Answer(UINFTPublishRequest& screen, Shared::Nft_IDCard_MakeAck ack) {
    Shared::HttpActionResult rest;
    screen.OnCompleteNFT_IDCard_Make("", ack, rest);
  }
  // A toast that was never made and one that is hidden both read as an empty string, so a test can
  // compare the text without a null check.
  std::string Toast() const {
    auto* toast = root->UiGet(Ui_Type::Ui_Toast);
    return toast && toast->gameObject().activeInHierarchy() ? TextOfChild(*toast) : std::string();
  }

  PlayerData& player = PlayerData::Instance();
};

TEST_F(UiNftPublishTest, TheButtonIsUsableInsideTheWindowByUtcWhateverTheDevicesZone) {
  UINFTPublishRequest& open = Open();
  // 11:00 UTC lies between 10:00 and 12:00. The device's local 20:00 does not, so comparing local
  // time with the window would leave the button disabled.
  EXPECT_TRUE(open._btn_Request->interactable());
  EXPECT_EQ(open._btn_Request->GetComponent<engine::ui::Image>()->sprite(), open._spr_Enable);
  // Closed before the clock moves, because the button's state is decided on opening and not while
  // the screen stands open.
  open.OnClickClose();
  // 21:00 on the device is past the window's end at noon UTC; the next
  // opening decides again.
  engine.clock().SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
  UINFTPublishRequest& closed = Open();
  // Since the same object comes back, the disabled button below must come from a new decision and
  // not from a fresh screen's defaults.
  EXPECT_EQ(&closed, &open) << "the kept screen";
  EXPECT_TRUE(closed.gameObject().activeSelf());
  // Noon is exactly the window's end, and the end is already outside.
  EXPECT_FALSE(closed._btn_Request->interactable());
  EXPECT_EQ(closed._btn_Request->GetComponent<engine::ui::Image>()->sprite(), closed._spr_Disable);
}

TEST_F(UiNftPublishTest, RefusalsLeaveTheScreenOpenAndTheCardAsItWas) {
  UINFTPublishRequest& screen = Open();
  // The refusal carries a state and a keyword on purpose. Neither may be stored, so the handler
  // has to look at the error before it takes over the fields.
  Answer(screen, Reply(Shared::eError::End_Date, "01", "late"));
  EXPECT_EQ(Toast(), "Requests are closed");
  // A second kind of error on the same screen, which the first refusal must have left open. The
  // checks below cover both replies.
  Answer(screen, Reply(Shared::eError::Net_500, "01", "lost"));
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_EQ(player._myIDCard->nft_state, "00");
  EXPECT_EQ(player.IDCardKeyWorld, "");
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_NFTPublishComplete));
}

TEST_F(UiNftPublishTest, AnAcceptedRequestStoresTheStateAsReceivedAndShowsTheKeyword) {
  struct Case {
    std::optional<std::string> state;
  };
  // The empty and the missing state must each be kept as they came, without being turned into one
  // another or into a default.
  for (const Case& c : {Case{"02"}, Case{""}, Case{std::nullopt}}) {
    SCOPED_TRACE(c.state.value_or("<none>"));
    // Puts the state back before each pass, so that a value left by the previous case cannot
    // satisfy the comparison below.
    player._myIDCard->nft_state = "00";
    // The previous pass hid the screen when its reply was accepted, so it has to be opened again.
    UINFTPublishRequest& screen = Open();
    Answer(screen, Reply(Shared::eError::None, c.state, "blue-heron"));
    EXPECT_FALSE(screen.gameObject().activeSelf());
    auto* complete = root->UiGet<UINFTPublishComplete>(Ui_Type::Ui_NFTPublishComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->gameObject().activeSelf());
    // Both sides are optionals: a missing state equals only a missing state, so an empty string
    // stored in its place would fail here.
    EXPECT_EQ(player._myIDCard->nft_state, c.state);
    EXPECT_EQ(player.IDCardKeyWorld, "blue-heron");
    EXPECT_EQ(complete->_txt_Nick->text(), "Mira");
    EXPECT_EQ(complete->_txt_Keyword->text(), "blue-heron");
    EXPECT_EQ(complete->_txt_Nick_Desc->text(), "Mira, your request is in");
  }
}

TEST_F(UiNftPublishTest, TheIssuedNotificationMarksTheCardAndOnlyTheCard) {
  SetText("Toastmessage_NFT_complete", "Card issued");
  SetText("Toastmessage_FishNFT_complete", "Fish issued");
  Shared::NftComplete_Noti noti;
  // A fish notice brings its own toast but must leave the card's state alone.
  noti.nft_type = Shared::eNftType::SyntheticFish;
  Ui::IdCardAssembly::OnNftComplete_Noti(noti);
  EXPECT_EQ(player._myIDCard->nft_state, "00");
  EXPECT_EQ(Toast(), "Fish issued");
  // Neither another type nor, just below, a card notice with an error may mark the card. The state
  // is checked once after both.
  noti.nft_type = Shared::eNftType::ItemTrade;
  Ui::IdCardAssembly::OnNftComplete_Noti(noti);
  noti.nft_type = Shared::eNftType::IDCard;
  noti.error = Shared::eError::Net_500;
  Ui::IdCardAssembly::OnNftComplete_Noti(noti);
  EXPECT_EQ(player._myIDCard->nft_state, "00");
  // The same notice with its error cleared now marks the card, so the error alone held it back.
  noti.error = Shared::eError::None;
  Ui::IdCardAssembly::OnNftComplete_Noti(noti);
  EXPECT_EQ(player._myIDCard->nft_state, "03");
  // The last toast seen was the fish one, so this text shows that the card notice replaced it.
  EXPECT_EQ(Toast(), "Card issued");
}

}  // namespace
}  // namespace zarvo::vrell::testing
