// The two settings pop-ups: the certification rows of the settings and their
// refresh on a certification, the tabs, the sound and friend-visibility
// switches, the copy buttons, the version line and the entries that hand
// over to other screens.
#include "src/account/pop_setting.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "src/account/pop_option_common.h"
#include "src/account/pop_option_new.h"
#include "src/core/sound_manager.h"
#include "src/data/config_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "tests/account/account_test.h"

namespace {

using Shared::eAuthState;
using zarvo::vrell::Common::E_Friend_Show_State;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::GameManager::SoundManager;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Table::TableMgr;
using zarvo::vrell::Ui::Popup::OptionCommon;
using zarvo::vrell::Ui::Popup::PopOptionNew;
using zarvo::vrell::Ui::Popup::PopSetting;

// Both pop-ups are addressed by full path from the UI root, and they hang under different parents,
// so each needs its own prefix.
constexpr const char* kSetting = "uiParentPopup/Pop_Option";
constexpr const char* kOption = "uiParentTop/Pop_Option_new";

// Setting("obj_Auth/btn_Pass") gives "uiParentPopup/Pop_Option/obj_Auth/btn_Pass"; the separator
// is added here, so parts are passed without a leading slash.
std::string Setting(const std::string& part) { return std::string(kSetting) + "/" + part; }
std::string Option(const std::string& part) { return std::string(kOption) + "/" + part; }

// Fixture for both pop-ups. The constructor fills the shared singletons the screens read, and the
// helpers turn what is on screen into plain strings and bools, so that one comparison covers a
// whole row or panel set.
class SettingsTest : public account_test::AccountTest {
 protected:
  // Everything here is in place before a test opens a pop-up. The four row texts all differ, so a
  // label alone tells both the state of a row and whether it belongs to the certifications or to
  // the banking link.
  SettingsTest() {
    SetText("option_permission_button", "Certify");
    SetText("option_permission_ok", "Certified");
    SetText("option_halwyn_permission_button", "Link");
    SetText("option_halwyn_permission_button_ok", "Linked");
    SetText("Notice_ClipBoard_Copy_Sucess", "Copied");
    SetText("Toastmessage_invitecode_ok", "Invite copied");
    PlayerData& player = PlayerData::Instance();
    // The id comes back in the opened addresses as usn=1234, and the code below it is what the
    // invite panel shows and copies.
    player.id = 1234;
    player.strMyReCommandID = "MINA42";
    // The entries are used by position, and they take the player id in two ways: the first has it
    // appended at the end, while the fourth has it put in place of {0} and a step number in place
    // of {1}.
    TableMgr::Instance().listWebUrl = {"https://pass.example/?usn=", "https://brightwake.example/",
                                       "https://card.example/", "https://halwyn.example/link?usn={0}&step={1}"};
    // A new object for each test, with only the invite address filled in. No lock time is set for
    // the link button, which the test of the one-second fallback depends on.
    TableMgr::Instance().configData = std::make_shared<zarvo::vrell::Data::ConfigData>();
    TableMgr::Instance().configData->strDeepLinkUrlBase = "https://vrell.example/invite?code=";
    engine::Application::set_version("1.2.0");
    // The platform is process-wide state, so whatever a test leaves here would reach the next one;
    // the destructor puts LinuxPlayer back.
    engine::Application::set_platform(engine::RuntimePlatform::Android);
  }
  ~SettingsTest() override { engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer); }

  // As the HUD opens them.
  PopSetting* OpenSetting() { return root->GetOpenUi<PopSetting>(Ui_Type::Ui_Popup_Setting); }
  PopOptionNew* OpenOption() { return root->GetOpenUi<PopOptionNew>(Ui_Type::Ui_Popup_Option_New); }

  // A row as "label usable outline-is-the-enable-colour".
  std::string Row(const std::string& button, const std::string& label, const std::string& outline) const {
    // Found from the pop-up, which may be hidden.
    const engine::Transform& at = *root->UiGet(Ui_Type::Ui_Popup_Setting)->transform().Find("obj_Auth/" + button);
    const auto* shown = at.gameObject().GetComponent<engine::ui::Button>();
    const auto* frame = at.Find(outline)->gameObject().GetComponent<engine::ui::Image>();
    const auto* text = at.Find(label)->gameObject().GetComponent<engine::ui::Text>();
    engine::Color enable;
    engine::ColorUtility::TryParseHtmlString("#1A4461", enable);
    // The outline is compared with one colour only, so any other colour reads as "disable". An
    // open certification reads "Certify usable enable" and a finished one "Certified locked
    // disable".
    return text->text() + (shown->interactable() ? " usable" : " locked") +
           (frame->color() == enable ? " enable" : " disable");
  }
  // The order is fixed, because tests pick rows by index: 0 is mail, 1 is pass, 2 is Brightwake
  // and 3 is the banking link.
  std::vector<std::string> Rows() const {
    return {Row("btn_Email", "txt_EMail_Button", "outline_Email"), Row("btn_Pass", "txt_PASS_Button", "outline_Pass"),
            Row("btn_Brightwake", "txt_Brightwake_Button", "outline_Brightwake"),
            Row("btn_VQHalwyn", "txt_VQHalwyn_Button", "outline_VQHalwyn")};
  }
  // The path has to name an existing object that carries a Toggle, since neither lookup is checked
  // before use.
  static bool IsOn(const std::string& path) {
    return engine::GameObject::Find(path)->GetComponent<engine::ui::Toggle>()->isOn();
  }
  static std::string Clipboard() { return device::Services::Headless().clipboard.Text(); }
  static std::string Toast() { return TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"); }
};

TEST_F(SettingsTest, TheRowsShowEachCertificationAndADoneOneIsLocked) {
  PlayerData& player = PlayerData::Instance();
  // The states are set before the opening because that is when the rows are filled. One ordinary
  // certification and the banking link are done, so both pairs of texts appear in both forms.
  player.auth_passState = eAuthState::Complete;
  player.auth_qvHalwyn = eAuthState::Complete;
  ASSERT_NE(OpenSetting(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Certify usable enable", "Certified locked disable",
                                              "Certify usable enable", "Linked locked disable"}));
  // Reads the picture of the button itself, which changes separately from the outline colour that
  // Row reports.
  const auto sprite = [](const char* button) {
    return engine::GameObject::Find(Setting(std::string("obj_Auth/") + button))
        ->GetComponent<engine::ui::Image>()
        ->sprite()
        ->name();
  };
  EXPECT_EQ(sprite("btn_Email"), "Option_Permission_Enable");
  EXPECT_EQ(sprite("btn_Pass"), "Option_Permission_Disable");
}

TEST_F(SettingsTest, ACertificationRefreshesTheRowsOnlyWhileTheSettingsShow) {
  PopSetting* pop = OpenSetting();
  ASSERT_NE(pop, nullptr);
  PlayerData& player = PlayerData::Instance();
  // Changing the player's state does not touch the rows by itself; the refresh call that follows
  // carries it to the screen.
  player.auth_mailState = eAuthState::Complete;
  root->SetOptionPopupAuthActivation();
  EXPECT_EQ(Rows()[0], "Certified locked disable");

  pop->CloseUI();
  player.auth_brightwakeState = eAuthState::Complete;
  root->SetOptionPopupAuthActivation();
  // The state is already Complete here, but the row still shows the old text. Row reaches the
  // hidden pop-up through UiGet, which is how the stale row can be read at all.
  EXPECT_EQ(Row("btn_Brightwake", "txt_Brightwake_Button", "outline_Brightwake"), "Certify usable enable")
      << "a hidden pop-up is refreshed at its next opening";
  ASSERT_NE(OpenSetting(), nullptr);
  EXPECT_EQ(Row("btn_Brightwake", "txt_Brightwake_Button", "outline_Brightwake"), "Certified locked disable");
}

TEST_F(SettingsTest, TheRowsStartTheirCertificationsAndTheLinkIsLockedForAWhile) {
  // The world connection has to exist before the clicks, as each started certification also sends
  // a notice that is counted on the server further down.
  ConnectWorld();
  ASSERT_NE(OpenSetting(), nullptr);
  ASSERT_TRUE(Click(Setting("obj_Auth/btn_Pass")));
  ASSERT_TRUE(Click(Setting("obj_Auth/btn_VQHalwyn")));
  // The click takes away only the usability. The label and outline keep showing an open link,
  // because the player's link state has not changed yet.
  EXPECT_EQ(Rows()[3], "Link locked enable");
  root->SetOptionPopupAuthActivation();
  // The refresh ends the lock early: the state is not Complete, so the button is usable again at
  // once and the second click below can go through.
  EXPECT_EQ(Rows()[3], "Link usable enable") << "a refresh sets the button from the link's state";
  ASSERT_TRUE(Click(Setting("obj_Auth/btn_VQHalwyn")));
  // The two waits lie on either side of the one-second lock: after 0.9 s the button is still
  // locked, and after 0.9 + 0.2 = 1.1 s it is free.
  Settle(0.9f);
  EXPECT_EQ(Rows()[3], "Link locked enable") << "locked for a second without a configured time";
  Settle(0.2f);
  EXPECT_EQ(Rows()[3], "Link usable enable");
  // One address for the pass click and one for each of the two link clicks, in click order.
  // Neither the refresh nor the end of the lock opens anything.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://pass.example/?usn=1234",
                                                "https://halwyn.example/link?usn=1234&step=1",
                                                "https://halwyn.example/link?usn=1234&step=1"}));
  // The notices reach the server some time after the clicks, so the test runs on until three have
  // arrived and only then compares their names.
  ASSERT_TRUE(RunUntil([&] { return server.world.Calls().size() == 3; }));
  EXPECT_EQ(WorldCalls(), (std::vector<std::string>(3, "Auth_InfoNotiReq")));

  // Mail differs from the other rows clicked here: it opens a pop-up inside the game instead of an
  // outside address.
  ASSERT_TRUE(Click(Setting("obj_Auth/btn_Email")));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Pop_Mail));
}

TEST_F(SettingsTest, EachTabShowsOnlyItsOwnPanel) {
  ASSERT_NE(OpenSetting(), nullptr);
  // A lambda rather than a stored value, so that visibility is read anew after each tab click. The
  // order is options, customer support, invite.
  const auto panels = [] {
    return std::vector<bool>{Shown(Setting("obj_Option")), Shown(Setting("obj_CustomerSupport")),
                             Shown(Setting("obj_DeepLink"))};
  };
  // The options tab is the one shown on opening, before any click.
  EXPECT_EQ(panels(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(Click(Setting("Tabs/toggle_DeepLink")));
  EXPECT_EQ(panels(), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(Click(Setting("Tabs/toggle_CustomerSupport")));
  EXPECT_EQ(panels(), (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(Click(Setting("Tabs/toggle_Option")));
  EXPECT_EQ(panels(), (std::vector<bool>{true, false, false}));
}

TEST_F(SettingsTest, CopyButtonsFillTheClipboardAndSaySo) {
  ASSERT_NE(OpenSetting(), nullptr);
  // The copy button sits on the customer-support panel, which stays hidden until its tab is
  // chosen.
  ASSERT_TRUE(Click(Setting("Tabs/toggle_CustomerSupport")));
  ASSERT_TRUE(Click(Setting("obj_CustomerSupport/btn_CopyService")));
  EXPECT_EQ(Clipboard(), "help@vrell.example");
  EXPECT_EQ(Toast(), "Copied");
  ASSERT_TRUE(Click(Setting("Tabs/toggle_DeepLink")));
  // The panel shows the bare code, while the button copies the configured invite address with the
  // code appended.
  EXPECT_EQ(TextAt(Setting("obj_DeepLink/txtCopyValueDeepLink")), "MINA42");
  ASSERT_TRUE(Click(Setting("obj_DeepLink/btn_CopyDeepLink")));
  EXPECT_EQ(Clipboard(), "https://vrell.example/invite?code=MINA42");
  // The invite copy has its own message, so this also shows that the toast was replaced and is not
  // left over from the first copy.
  EXPECT_EQ(Toast(), "Invite copied");
}

TEST_F(SettingsTest, TheCommunityButtonOpensItsAddressOutsideTheApp) {
  ASSERT_NE(OpenSetting(), nullptr);
  ASSERT_TRUE(Click(Setting("Tabs/toggle_CustomerSupport")));
  ASSERT_TRUE(Click(Setting("obj_CustomerSupport/btn_Community")));
  // The fixture sets no community address of its own, so the built-in default is the one expected
  // to open.
  EXPECT_EQ(Opened(), std::vector<std::string>{zarvo::vrell::Data::GameSetMgr::kDefaultCafeUrl});
}

TEST_F(SettingsTest, TheVersionLineNamesThePlatform) {
  struct Case {
    engine::RuntimePlatform platform;
    const char* line;
  };
  // The letter after "Ver_" follows the platform: a for Android, i for iPhone, and e for
  // LinuxPlayer, which is neither of the two.
  for (const Case c : {Case{engine::RuntimePlatform::Android, "Ver_a[1.2.0]"},
                       Case{engine::RuntimePlatform::IPhonePlayer, "Ver_i[1.2.0]"},
                       Case{engine::RuntimePlatform::LinuxPlayer, "Ver_e[1.2.0]"}}) {
    engine::Application::set_platform(c.platform);
    EXPECT_EQ(OptionCommon::VersionText(), c.line);
  }
  // The loop ends on LinuxPlayer, so the pop-up opened now has to show the e form, although the
  // fixture started on Android.
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_EQ(TextAt(Option("txtVer")), "Ver_e[1.2.0]");
}

TEST_F(SettingsTest, TheEntriesOpenTheTextsTheWithdrawalAndAskForTheNickChange) {
  SetText("Popup_Prepare", "Coming soon");
  SetText("Popup_Common_Title", "Notice");
  ASSERT_NE(OpenSetting(), nullptr);
  ASSERT_TRUE(Click(Setting("obj_Option/btn_Terms")));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Popup_Text_Terms));
  ASSERT_TRUE(Click(Setting("obj_Option/btn_Privacy")));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Popup_Text_Agree));
  // The privacy text is closed through its own button before the next entry is clicked, which also
  // checks that the button works.
  ASSERT_TRUE(Click("uiParentPopup/UI_Popup_Text_Privacy/btnClose"));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_Popup_Text_Agree));
  ASSERT_TRUE(Click(Setting("obj_Option/btn_Withdrawal")));
  // The withdrawal entry is checked through the error of the last opening, which has to name the
  // screen that was asked for.
  EXPECT_NE(root->UiOpenError().find("Ui_Pop_UnRegister"), std::string::npos) << root->UiOpenError();
  ASSERT_TRUE(Click(Setting("obj_Option/btn_NickChange")));
  // ShownBox joins title and text with a colon, so "Notice" and "Coming soon" are checked
  // together.
  EXPECT_EQ(ShownBox(), "Notice: Coming soon");
}

TEST_F(SettingsTest, TheSoundSwitchesSetTheFlagsVolumesAndPreferences) {
  PopOptionNew* pop = OpenOption();
  ASSERT_NE(pop, nullptr);
  SoundManager& sound = SoundManager::Instance();
  EXPECT_TRUE(IsOn(Option("toggle_BGM")));
  ASSERT_TRUE(Click(Option("toggle_BGM")));
  ASSERT_TRUE(Click(Option("toggle_Effect")));
  EXPECT_FALSE(sound.isSoundOnoff_Music);
  EXPECT_FALSE(sound.isSoundOnoff_Effect);
  // Two switches cover four sound types: with both off, voice and run are silent too, not just the
  // music and the effects.
  for (const auto type : {zarvo::vrell::Common::SoundType_BGM, zarvo::vrell::Common::SoundType_Effect,
                          zarvo::vrell::Common::SoundType_Voice, zarvo::vrell::Common::SoundType_Run}) {
    EXPECT_EQ(sound.volume(type), 0.0f) << type;
  }
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(SoundManager::PlayerPrefs_Sound_BGM, -1), 0);
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(SoundManager::PlayerPrefs_Sound_Effect, -1), 0);
  const auto label = engine::GameObject::Find(Option("toggle_BGM/txt_Bgm"))->GetComponent<engine::ui::Text>();
  engine::Color off;
  // The expected colour comes from the pop-up's own field, so the test follows a change of that
  // colour without an edit here.
  ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString(pop->txt_TextOff, off));
  EXPECT_EQ(label->color(), off);

  // The next opening shows the flags as they are.
  sound.isSoundOnoff_Music = true;
  // Only the music flag was set back, and directly, without a click. The opening has to bring the
  // switch, label colour and volume in line with it, while the effect switch stays off.
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_TRUE(IsOn(Option("toggle_BGM")));
  EXPECT_FALSE(IsOn(Option("toggle_Effect")));
  EXPECT_EQ(label->color(), engine::Color::white());
  EXPECT_EQ(sound.volume(zarvo::vrell::Common::SoundType_BGM), 1.0f);
}

TEST_F(SettingsTest, AFriendVisibilityToggleKeepsTheValueOfTheOneThatTurnedOn) {
  PlayerData& player = PlayerData::Instance();
  player.friend_Show_State = E_Friend_Show_State::Show_Friend;
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_FALSE(Shown(Option("obj_FriendSetPop")));
  ASSERT_TRUE(Click(Option("btn_FriendSetting")));
  EXPECT_TRUE(Shown(Option("obj_FriendSetPop")));
  // The bools stand for all, none, friends and not-friends in that order, so the third is the one
  // matching the state set above.
  EXPECT_EQ((std::vector<bool>{IsOn(Option("obj_FriendSetPop/toggle_Show_All")),
                               IsOn(Option("obj_FriendSetPop/toggle_Show_None")),
                               IsOn(Option("obj_FriendSetPop/toggle_Show_Friend")),
                               IsOn(Option("obj_FriendSetPop/toggle_Show_Not_Friend"))}),
            (std::vector<bool>{false, false, true, false}));
  // Setting the toggles to match the state must not count as a choice by the player, so after the
  // opening the key is still absent.
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey(PlayerData::FRIEND_SHOW_KEY)) << "opening writes nothing";

  ASSERT_TRUE(Click(Option("obj_FriendSetPop/toggle_Show_Not_Friend")));
  EXPECT_EQ(player.friend_Show_State, E_Friend_Show_State::Show_Not_Friend);
  EXPECT_EQ(prefs::PlayerPrefs::GetString(PlayerData::FRIEND_SHOW_KEY), "Show_Not_Friend");
  // The toggles exclude each other: turning one on turns the former one off, and that second
  // change must not overwrite the value just stored.
  EXPECT_FALSE(IsOn(Option("obj_FriendSetPop/toggle_Show_Friend")));
  ASSERT_TRUE(Click(Option("obj_FriendSetPop/btn_FriendSettingOff")));
  EXPECT_FALSE(Shown(Option("obj_FriendSetPop")));
}

// What the pop-up writes is what the next start reads back, for each choice.
TEST_F(SettingsTest, EachFriendVisibilityWrittenByThePopupReadsBackAsItself) {
  PlayerData& player = PlayerData::Instance();
  ASSERT_NE(OpenOption(), nullptr);
  ASSERT_TRUE(Click(Option("btn_FriendSetting")));
  // Show_All comes last, so that its click follows one on another toggle and really turns it on.
  for (const auto& [toggle, state] :
       {std::pair{"toggle_Show_None", E_Friend_Show_State::Show_None},
        std::pair{"toggle_Show_Friend", E_Friend_Show_State::Show_Friend},
        std::pair{"toggle_Show_Not_Friend", E_Friend_Show_State::Show_Not_Friend},
        std::pair{"toggle_Show_All", E_Friend_Show_State::Show_All}}) {
    ASSERT_TRUE(Click(Option(std::string("obj_FriendSetPop/") + toggle))) << toggle;
    // The value in memory is set to something other than the expected one before reading back.
    // Without this the comparison would pass even if GetFriendShowData did nothing.
    player.friend_Show_State = state == E_Friend_Show_State::Show_All ? E_Friend_Show_State::Show_None
                                                                      : E_Friend_Show_State::Show_All;
    player.GetFriendShowData();
    EXPECT_EQ(player.friend_Show_State, state) << toggle;
  }
}

TEST_F(SettingsTest, TheProfileSettingsAskBeforeTheLogOut) {
  SetText("Popup_Common_Title", "Notice");
  SetText("Popup_Iayerback_Endgame", "Quit?");
  int closed = 0;
  // The action is held statically and refers to a local counter, so it has to be cleared before
  // the test returns, as the last line does.
  zarvo::vrell::Ui::UiRoot::SetCloseServerAction([&] { ++closed; });
  ASSERT_NE(OpenOption(), nullptr);
  ASSERT_TRUE(Click(Option("btn_LogOut")));
  EXPECT_EQ(ShownBox(), "Notice: Quit?");
  // The click on log-out only asks; the server connection is closed once the box is confirmed
  // below.
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnSingle"));
  EXPECT_EQ(closed, 1);
  zarvo::vrell::Ui::UiRoot::SetCloseServerAction(nullptr);
}

}  // namespace
