// The avatar selection in the assembled client against the devserver: the
// first pick of a new account on the way into the world, a special avatar
// that is only looked at, and the change of avatar from the profile pop-up
// with its price, paid once the world hub takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/dev_tables.h"
#include "platform/engine/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/net/e_error.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using Shared::eError;

class AvatarRoadTest : public testing::ClientRoadTest {
 protected:
  // Signed in on the page and asked into the world: a new account stops at the selection.
  bool ReachSelection() {
    if (!ReachLobby() || !SignInOnPage()) return false;
    PostFromPage("appGameStart", R"({"location":"11"})");
    return RunUntil([&] { return Selection() != nullptr; });
  }
  static engine::ui::Button& ButtonAt(const std::string& path) {
    return *engine::GameObject::Find(path)->GetComponent<engine::ui::Button>();
  }
  std::optional<devserver::DevAccounts::Account> Account() {
    return server().accounts.AccountOf(Stored(GameManager::GameManager::KEY_Session));
  }
  std::size_t Selects() { return server().world.Calls("Avatar_SelectReq").size(); }
  // In the world with the room entered: the loading cover gone and the world
  // hub waiting for no reply, as when a player can tap again.
  bool SettleInWorld() { return ReachWorld() && RunUntil(SettledInWorld) && PutTheGreetingAway(); }
  static bool SettledInWorld() {
    return !Ui::UiRoot::inst->objLoading()->activeSelf() && !net::NetProtocolMgr::Instance().Mute;
  }
  static std::string TextAt(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
};

TEST_F(AvatarRoadTest, ANewAccountPicksItsFirstAvatarInLandscapeAndEntersTheWorld) {
  ASSERT_TRUE(ReachSelection());
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_FALSE(Selection()->isCharacterChange());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Selection()->normalRows().size() + Selection()->specialRows().size(), devserver::DevAvatarPrices().size());

  ASSERT_TRUE(PickAvatar(kFirstAvatar));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_WORLD; }));
  const auto selects = server().world.Calls("Avatar_SelectReq");
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects[0].request["avatar_id"], kFirstAvatar);
  ASSERT_NE(PlayerData::Instance().GetMyAvatar(), nullptr);
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->id, kFirstAvatar);
  EXPECT_FALSE(Shown(kSelection));
  // The first one is free, and the server keeps it with the account.
  ASSERT_TRUE(Account());
  EXPECT_EQ(Account()->avatar_id, kFirstAvatar);
  EXPECT_EQ(Account()->goods.at(devserver::kGoodsQel), devserver::kNewAccountQel);
}

// A second confirm, with another row tapped between, a frame after the
// first while it waits for its reply: one request, the avatar confirmed
// first, the world entered once.
TEST_F(AvatarRoadTest, ASecondConfirmWhileTheFirstWaitsSendsNothing) {
  constexpr std::uint32_t kOtherAvatar = 2;
  ASSERT_TRUE(ReachSelection());
  ASSERT_TRUE(PickAvatar(kFirstAvatar));
  RunFor(1);
  ASSERT_TRUE(PickAvatar(kOtherAvatar));
  // Into the world by the first confirm alone.
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_WORLD; }));
  ASSERT_TRUE(RunUntil(SettledInWorld));
  RunFor(20);
  EXPECT_EQ(Selects(), 1u);
  EXPECT_EQ(server().world.Calls("Room_EnterRoomReq").size(), 1u) << "the world is entered once";
  EXPECT_EQ(Account()->avatar_id, kFirstAvatar);
  ASSERT_NE(PlayerData::Instance().GetMyAvatar(), nullptr);
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->id, kFirstAvatar);
  EXPECT_EQ(OpenBoxText(), "");
}

// The hub refuses the first pick: the selection covers the lobby page, which
// it hid, so the refusal shows in a box over it, with its code, and the
// player may pick again.
TEST_F(AvatarRoadTest, ARefusedFirstPickShowsItsErrorInABoxOverTheSelection) {
  ASSERT_TRUE(ReachSelection());
  const std::size_t pops = PagePops().size();
  for (const eError refusal : {eError::Invalid_Avatar, eError::Invalid_SessionToken}) {
    const std::string code = std::to_string(static_cast<int>(refusal));
    SCOPED_TRACE(code);
    // The last refusal read and closed.
    if (!OpenBoxText().empty()) {
      ASSERT_TRUE(TapInBox("btnSingle"));
    }
    server().world.Script("Avatar_SelectReq", [refusal](const devserver::HubCall&) {
      return devserver::MakeReplies(Shared::Avatar_SelectAck(engine::DateTime(), refusal));
    });
    const std::size_t before = Selects();
    ASSERT_TRUE(PickAvatar(kFirstAvatar));
    ASSERT_TRUE(RunUntil([&] { return Selects() == before + 1 && !OpenBoxText().empty(); }));
    RunFor(10);
    const std::string text = Common::LocalizationMgr::Instance().GetErrorTextOfId(Shared::ToString(refusal));
    EXPECT_NE(OpenBoxText().find(text), std::string::npos) << OpenBoxText();
    EXPECT_NE(OpenBoxText().find("[" + code + "]"), std::string::npos) << OpenBoxText();
    EXPECT_EQ(PagePops().size(), pops) << "nothing goes to the hidden page";
    EXPECT_NE(Selection(), nullptr);
    EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  }
  EXPECT_EQ(Account()->avatar_id, 0u);
}

TEST_F(AvatarRoadTest, ASpecialAvatarCanBeLookedAtButNotTakenFirst) {
  ASSERT_TRUE(ReachSelection());
  ASSERT_TRUE(Tap(AvatarRow(devserver::kSpecialAvatar) + "/btnSelect"));
  ASSERT_TRUE(Selection()->avatarData());
  EXPECT_EQ(Selection()->avatarData()->avatar_id, devserver::kSpecialAvatar);
  EXPECT_FALSE(ButtonAt(SelectionAt("btnConfirmSelect")).interactable());
  Tap(SelectionAt("btnConfirmSelect"));
  RunFor(10);
  EXPECT_EQ(Selects(), 0u) << "the locked button sends nothing";

  // Forced past the screen, the world hub refuses it and keeps no avatar.
  std::optional<eError> answer;
  ASSERT_TRUE((net::NetProtocolMgr::Instance().Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(
      Shared::Avatar_SelectReq(devserver::kSpecialAvatar), [&](Shared::ActionResultBase& ack) { answer = ack.error; })));
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, eError::Invalid_Avatar);
  EXPECT_EQ(Account()->avatar_id, 0u);
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_TRUE(Shown(kSelection));
}

TEST_F(AvatarRoadTest, AChangeIsPricedAskedTwicePaidOnceTakenAndShownWhenAnnounced) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(SettleInWorld());
  ASSERT_EQ(PlayerData::Instance().GetMyAvatar()->id, kFirstAvatar);
  ASSERT_EQ(PlayerData::Instance().GetQelCnt(), devserver::kNewAccountQel);

  // From the profile pop-up, which closes for the selection in change mode.
  ASSERT_NE(Ui::UiRoot::inst->UiOpen(Common::Ui_Type::Ui_Pop_MyInfo), nullptr);
  ASSERT_TRUE(Tap("UI_MyInfo/btn_ChangeCharacter"));
  ASSERT_NE(Selection(), nullptr);
  EXPECT_TRUE(Selection()->isCharacterChange());
  EXPECT_TRUE(Shown(SelectionAt("btnClose")));

  // The own avatar cannot be bought again.
  ASSERT_TRUE(Tap(AvatarRow(kFirstAvatar) + "/btnSelect"));
  EXPECT_FALSE(ButtonAt(SelectionAt("btnConfirmChange")).interactable());

  // Avatar 3 costs Rocks, of which a new account holds none: a warning, nothing sent.
  ASSERT_TRUE(Tap(AvatarRow(3) + "/btnSelect"));
  ASSERT_TRUE(Tap(SelectionAt("btnConfirmChange")));
  EXPECT_EQ(OpenBoxText(), Text("Popup_Character_Change_Lack_Money"));
  ASSERT_TRUE(TapInBox("btnSingle"));
  EXPECT_FALSE(Shown("UI_Cost_Popup_new"));

  // Avatar 2 for 30 Qel: the price pop-up, a second question, then the request.
  ASSERT_TRUE(Tap(AvatarRow(2) + "/btnSelect"));
  EXPECT_EQ(TextAt(SelectionAt("btnConfirmChange/txtPrice0")), "30");
  ASSERT_TRUE(Tap(SelectionAt("btnConfirmChange")));
  ASSERT_TRUE(Shown("UI_Cost_Popup_new"));
  EXPECT_EQ(TextAt("UI_Cost_Popup_new/obj_Cost0/txt_Cost"), "30");
  ASSERT_TRUE(Tap("UI_Cost_Popup_new/btn_Confirm"));
  EXPECT_EQ(OpenBoxText(), Text("Popup_Character_Change_Ask_2"));
  RunFor(5);
  EXPECT_EQ(Selects(), 1u) << "nothing goes out before the second answer";
  ASSERT_TRUE(TapInBox("btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return OpenBoxText() == Text("Popup_Character_Change_Complet"); }));

  EXPECT_EQ(Selects(), 2u);
  EXPECT_EQ(server().world.Calls("Avatar_SelectReq").back().request["avatar_id"], 2);
  EXPECT_FALSE(Shown(kSelection));
  EXPECT_EQ(PlayerData::Instance().GetQelCnt(), devserver::kNewAccountQel - 30);
  EXPECT_EQ(TextAt("Game_Hud_Profile/Txt_Money"), std::to_string(devserver::kNewAccountQel - 30));
  // The hub's announcement, which follows the reply, changes the avatar.
  EXPECT_TRUE(RunUntil([] { return PlayerData::Instance().GetMyAvatar()->id == 2; }));
  EXPECT_EQ(PlayerData::Instance().GetMyAvatarKey(), kFirstAvatar) << "under the key it had";
  // What was bought stays with the account.
  EXPECT_EQ(Account()->avatar_id, 2u);
  EXPECT_EQ(Account()->goods.at(devserver::kGoodsQel), devserver::kNewAccountQel - 30);
}

// The reply alone changes the goods, not the avatar: that waits for the hub's announcement.
TEST_F(AvatarRoadTest, TheReplyToAChangeLeavesTheAvatarAsItIs) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(SettleInWorld());
  server().world.Script("Avatar_SelectReq", [](const devserver::HubCall&) {
    return devserver::MakeReplies(Shared::Avatar_SelectAck());
  });
  ASSERT_NE(Ui::UiRoot::inst->UiOpen(Common::Ui_Type::Ui_Pop_MyInfo), nullptr);
  ASSERT_TRUE(Tap("UI_MyInfo/btn_ChangeCharacter"));
  ASSERT_TRUE(PickAvatar(2));
  ASSERT_TRUE(Tap("UI_Cost_Popup_new/btn_Confirm"));
  ASSERT_TRUE(TapInBox("btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return OpenBoxText() == Text("Popup_Character_Change_Complet"); }));
  RunFor(20);
  EXPECT_EQ(PlayerData::Instance().GetQelCnt(), devserver::kNewAccountQel - 30);
  EXPECT_EQ(PlayerData::Instance().GetMyAvatar()->id, kFirstAvatar);
}

struct ChoiceCase {
  const char* name;
  std::vector<std::uint32_t> picks;  // in order; the last one's answer is checked
  eError answer;
  std::uint32_t kept;  // the account's avatar afterwards
  std::int64_t qel;    // and its Qel
};

class AvatarChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The devserver's rule for picks, on an account that holds 77 Qel and no Rocks.
TEST_P(AvatarChoiceTest, TheServerPricesEveryPickAfterTheFirst) {
  const ChoiceCase& c = GetParam();
  devserver::DevAccounts accounts;
  const auto session = accounts.Login("01055509999", "pw");
  ASSERT_TRUE(session);
  const auto prices = devserver::DevAvatarPrices();
  eError answer = eError::None;
  for (const std::uint32_t pick : c.picks) {
    const auto price = std::ranges::find(prices, pick, &Shared::avatar_price_spec::avatar_id);
    ASSERT_NE(price, prices.end());
    answer = accounts.ChooseAvatar(session->usn, *price);
  }
  EXPECT_EQ(answer, c.answer);
  const auto account = accounts.AccountOf(std::to_string(session->usn));
  EXPECT_EQ(account->avatar_id, c.kept);
  EXPECT_EQ(account->goods.at(devserver::kGoodsQel), c.qel);
}

INSTANTIATE_TEST_SUITE_P(
    AvatarRoad, AvatarChoiceTest,
    ::testing::Values(ChoiceCase{"FirstIsFree", {2}, eError::None, 2, 77},
                      ChoiceCase{"SpecialNeverFirst", {devserver::kSpecialAvatar}, eError::Invalid_Avatar, 0, 77},
                      ChoiceCase{"ChangeIsPaid", {1, 2}, eError::None, 2, 47},
                      ChoiceCase{"SpecialCanBeBought", {1, devserver::kSpecialAvatar}, eError::None,
                                 devserver::kSpecialAvatar, 27},
                      ChoiceCase{"TooLittleMoney", {1, 3}, eError::Goods_NotEnough, 1, 77},
                      ChoiceCase{"NotTheOwnAgain", {1, 1}, eError::Invalid_Request_Param1, 1, 77},
                      ChoiceCase{"PaidUntilItRunsOut", {1, 2, 1, 2}, eError::Goods_NotEnough, 1, 17}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvo::vrell
