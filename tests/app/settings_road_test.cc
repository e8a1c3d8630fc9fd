// The assembled client's settings against the devserver: the opening slides
// at world entry and their switch, the HUD's settings and profile buttons,
// a certification that reaches the open settings, the log-out, the guide and
// a level-up's comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/replies.h"
#include "platform/prefs/player_prefs.h"
#include "src/account/ui_guide.h"
#include "src/core/player_prefs_strings.h"
#include "src/core/sound_manager.h"
#include "src/data/player_data.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kSlider = "uiParentPopup/Pop_Slider";
constexpr const char* kSetting = "uiParentPopup/Pop_Option";
constexpr const char* kOption = "uiParentTop/Pop_Option_new";
constexpr const char* kGuide = "uiParentTop/UI_Guide";

std::string At(const char* screen, const std::string& part) { return std::string(screen) + "/" + part; }

class SettingsRoadTest : public ClientRoadTest {
 protected:
  static bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }
  // In the world, the greeting slides of a first entry still up.
  bool InWorld() {
    return ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() &&
           RunUntil([] { return Shown(kHud) && Idle(); });
  }
  // The same, the slides put away: they cover the HUD.
  bool AtTheHud() { return InWorld() && PutTheGreetingAway(); }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  static int SliderPreference() {
    return prefs::PlayerPrefs::GetInt(Common::PlayerPrefsStrings::Allow_Slider_Pop, -1);
  }
};

TEST_F(SettingsRoadTest, TheSlidesGreetTheFirstEntryAndTheirSwitchKeepsThemAwayAfterALogOut) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(Shown(kSlider)) << "a first entry shows the slides";
  EXPECT_EQ(SliderPreference(), 1);
  ASSERT_TRUE(Tap(At(kSlider, "btn_Right")));
  RunFor(20);
  EXPECT_TRUE(Shown(At(kSlider, "rect_ImageGroup/target_image_1")));
  ASSERT_TRUE(Tap(At(kSlider, "toggle_ShowAgain")));
  EXPECT_EQ(SliderPreference(), 0);
  ASSERT_TRUE(Tap(At(kSlider, "btn_Close")));

  // The settings' log-out acts at the first tap and the world hands over to the lobby.
  ASSERT_TRUE(Tap(At(kHud, "btn_Setting")));
  ASSERT_TRUE(Shown(kSetting));
  ASSERT_TRUE(Tap(At(kSetting, "obj_Option/btn_LogOut")));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  EXPECT_FALSE(Shown(kSetting));

  // Back in: the stored choice keeps the slides away; the guide still opens them.
  ASSERT_TRUE(RunUntil([&] {
    return lobby()->IsStartWeb && lobby()->pendingState() == GameManager::GameStateLobbyState::none;
  }));
  PostFromPage("callAppLogIn", R"({"id":")" + std::string(kId) + R"(","pw":")" + kPw +
                                   R"(","webFunName":"callBackAppLogIn"})");
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackAppLogIn") >= 2 && PlayerData::Instance().IsLoginOn; }));
  ASSERT_TRUE(ReachWorld()) << states().game_state;
  ASSERT_TRUE(WorldLoadEnded());
  // The player waits for the loading cover of the last request to go.
  ASSERT_TRUE(RunUntil([] { return Shown(kHud) && Idle() && !app::road::LoadingCoverUp(); }));
  EXPECT_FALSE(Shown(kSlider));
  EXPECT_EQ(SliderPreference(), 0);
  ASSERT_TRUE(Tap(At(kHud, "btn_Guide")));
  ASSERT_TRUE(Tap(At(kGuide, "btn_Tutorial")));
  EXPECT_TRUE(Shown(kSlider));
}

TEST_F(SettingsRoadTest, TheSettingsShowACertificationTheWorldHubReports) {
  ASSERT_TRUE(AtTheHud());
  ASSERT_TRUE(Tap(At(kHud, "btn_Setting")));
  ASSERT_TRUE(Shown(kSetting));
  EXPECT_EQ(TextAt(At(kSetting, "obj_Auth/btn_Pass/txt_PASS_Button")), Text("option_permission_button"));

  Shared::Auth_InfoNoti noti;
  noti.info = Shared::Auth_Data(PlayerData::Instance().id);
  noti.info->auth_type = Shared::eAuthType::Pass;
  noti.info->success = true;
  noti.server_time = devserver::ServerNow();
  server().world.Push(server().world.Connections().front(), devserver::MakeReplies(noti));
  ASSERT_TRUE(RunUntil([] { return PlayerData::Instance().auth_passState == Shared::eAuthState::Complete; }));
  EXPECT_EQ(TextAt(At(kSetting, "obj_Auth/btn_Pass/txt_PASS_Button")), Text("option_permission_ok"));
  EXPECT_FALSE(engine::GameObject::Find(At(kSetting, "obj_Auth/btn_Pass"))->GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(SettingsRoadTest, TheProfileButtonOpensTheProfileSettingsAndTheGuideListsItsRows) {
  ASSERT_TRUE(AtTheHud());
  ASSERT_TRUE(Tap(At(kHud, "btn_ProfileInfo")));
  ASSERT_TRUE(Shown(kOption));
  EXPECT_FALSE(TextAt(At(kOption, "txtVer")).empty());
  ASSERT_TRUE(Tap(At(kOption, "toggle_BGM")));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(GameManager::SoundManager::PlayerPrefs_Sound_BGM, -1), 0);
  ASSERT_TRUE(Tap(At(kOption, "btn_Close")));

  ASSERT_TRUE(Tap(At(kHud, "btn_Guide")));
  ASSERT_TRUE(Shown(kGuide));
  RunFor(1);  // the list lays its rows out as it is drawn
  auto* guide = Ui::UiRoot::inst->UiGet<Ui::Common::UIGuide>(Common::Ui_Type::UI_Guide);
  ASSERT_NE(guide, nullptr);
  std::vector<std::string> titles;
  GuideScrollItem* first = nullptr;
  for (const auto& row : guide->scroll()->items()) {
    if (!row || !row->activeSelf()) continue;
    titles.push_back(row->transform().Find("txt_Title")->gameObject().GetComponent<engine::ui::Text>()->text());
    if (first == nullptr) first = row->GetComponent<GuideScrollItem>();
  }
  EXPECT_EQ(titles, (std::vector<std::string>{Text("Guide_Walk_Title"), Text("Guide_Fishing_Title"),
                                              Text("Guide_Town_Title")}));
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Tap(first->transform().Find("btn_Play")->gameObject()));
  EXPECT_FALSE(Shown(kGuide)) << "the guide makes way for the video";
  EXPECT_FALSE(Shown(kHud));
}

TEST_F(SettingsRoadTest, ALevelUpFromNoExperienceShowsTheComparisonOfTheNewLevel) {
  ASSERT_TRUE(AtTheHud());
  PlayerData& player = PlayerData::Instance();
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  ASSERT_NE(avatar, nullptr);
  const std::uint8_t next = static_cast<std::uint8_t>(avatar->level + 1);
  Shared::AvatarExpResult gift;
  gift.after_level = next;
  gift.add_exp = 10;
  player.AddGiftResultBase(&gift, nullptr);
  EXPECT_EQ(player.GetMyAvatar()->level, next);
  ASSERT_TRUE(Shown("uiParentPopup/Ui_LevelUp"));
  EXPECT_EQ(TextAt("uiParentPopup/Ui_LevelUp/txtInfo"),
            Common::LocalizationMgr::Instance().GetTextOfIdWithArgs("Popup_Levelup_Info", {std::to_string(next)}));
  EXPECT_EQ(TextAt("uiParentPopup/Ui_LevelUp/txtNextEnergy"), std::to_string(player.GetEnergy(next)));
  ASSERT_TRUE(Tap("uiParentPopup/Ui_LevelUp/btnConfirm"));
  EXPECT_FALSE(Shown("uiParentPopup/Ui_LevelUp"));
}

// The last steps of scripts/run: the e-mail certified with the code the
// devserver takes, then the account, which holds its card's NFT, withdrawn
// with its password; the client is back in the lobby, signed out, and the
// devserver knows the account no more.
TEST_F(SettingsRoadTest, TheHeadlessPlayerCertifiesItsMailThenWithdrawsTheAccountLast) {
  ASSERT_TRUE(AtTheHud());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::EventQuestSteps(), printed)) << printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::IdCardSteps(), printed)) << printed;
  const std::size_t refreshes = server().world.Calls("QuestEvent_InfoReq").size();
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::MailCertificationSteps(), printed)) << printed;
  EXPECT_EQ(PlayerData::Instance().auth_mailState, Shared::eAuthState::Complete);
  // Opened from the settings, the accepted code still refreshes the event
  // quest, whose screen exists since the card was claimed: one request.
  EXPECT_TRUE(RunUntil([&] { return server().world.Calls("QuestEvent_InfoReq").size() > refreshes; }));
  RunFor(25);
  EXPECT_EQ(server().world.Calls("QuestEvent_InfoReq").size(), refreshes + 1);
  EXPECT_EQ(Posts("PlatformOAuth/AuthMail"), 1u);
  EXPECT_EQ(Posts("PlatformOAuth/AuthMailNumber"), 1u);
  EXPECT_EQ(TextAt(At(kSetting, "obj_Auth/btn_Email/txt_EMail_Button")), Text("option_permission_ok"));
  ASSERT_TRUE(server().accounts.AccountById(kId).has_value());

  app::HeadlessPlayer::Account account;
  account.id = kId;
  account.pw = kPw;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::WithdrawalSteps(account), printed)) << printed;
  EXPECT_FALSE(server().accounts.AccountById(kId).has_value()) << "the account is gone";
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_FALSE(PlayerData::Instance().IsLoginOn);
  EXPECT_NE(printed.find("player: confirm the withdrawal: asked \"Your NFTs will be deleted"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("player: see the account withdrawn: \"Your account has been withdrawn.\""), std::string::npos)
      << printed;
}

}  // namespace
}  // namespace zarvo::vrell::testing
