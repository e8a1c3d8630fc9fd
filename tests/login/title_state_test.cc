#include "src/login/game_state_title.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/network_assembly.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "tests/ui/ui_fixture.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::GameManager {
namespace {

using namespace std::chrono_literals;
using devserver::PostAnswer;
using devserver::ReceivedPost;
using Player::PlayerData;
using Ui::Popup::PopupLayer;

// Nothing listens there: a request to it fails at once.
constexpr const char* kDeadHost = "http://127.0.0.1:1/";

std::string T(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

std::string Csv(const std::string& flag, const std::string& manager) {
  return "key,value\nManagerBlock," + flag + "\nManagerUrl," + manager + "\n";
}

// A scene as the client assembles it, with the title on its state root, a
// plain lobby beside it, and a devserver whose content server serves a
// folder of this test.
class TitleStateTest : public testing::UiTest {
 protected:
  TitleStateTest() {
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    prefs::ProtectedPrefs::OpenInMemory();
    server.Start();

    settings = &engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
    patcher = &engine::GameObject::Create("AssetbundleMgr").AddComponent<Data::AssetbundleMgr>();
    app::NetworkAssembly::Assemble();

    auto& hierarchy = system::HierarchyMgr::Instance();
    hierarchy.objStateTitle = &StateRoot("objStateTitle");
    hierarchy.objStateLobby = &StateRoot("objStateLobby");
    title = &hierarchy.objStateTitle->AddComponent<GameStateTitle>();
    title->addresses.release_manager = kDeadHost;
    title->addresses.dev_manager = kDeadHost;
    title->addresses.content_host = server.content_url();
    title->addresses.default_portal = "https://portal.example.com/";
    title->addresses.title_page = "https://www.example.com/title";
    hierarchy.objStateLobby->AddComponent<GameStateBase>();
    // On its first frame the application root enters the title.
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
  }

  ~TitleStateTest() override {
    server.Stop();
    std::filesystem::remove_all(content);
  }

  static std::filesystem::path MakeContentFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vrell_title_") + test->test_suite_name() + "_" + test->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "CDN_GameData");
    return folder;
  }
  static engine::GameObject& StateRoot(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetActive(false);
    return root;
  }

  void WriteCsv(const std::string& text) const {
    std::ofstream(content / "CDN_GameData" / "cdn_game_data.csv", std::ios::binary) << text;
  }
  // The start-up file names this test's manager server, which answers the connect info with `ack`.
  void OpenService(const Shared::Connect_InfoAck& ack) {
    WriteCsv(Csv("0", server.manager.url()));
    server.manager.Script("Connect/ConnectInfo", [ack](const ReceivedPost&) { return PostAnswer::Of(ack); });
  }

  void Tick() {
    engine.Tick(0.02f);
    std::this_thread::sleep_for(1ms);
  }
  // Frames until `done`, giving the servers real time; false when it never happens.
  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
  }

  std::shared_ptr<device::HeadlessWebView> TitlePage() const {
    auto views = device::Services::Headless().web_views.Views();
    return views.empty() ? nullptr : views.back();
  }
  // Enters the title and lets its page finish initialising, which starts the fetch of the start-up file.
  void PassTitlePage() {
    ASSERT_TRUE(RunUntil([this] { return TitlePage() != nullptr; }));
    TitlePage()->FinishInitializing();
  }
  std::size_t ConnectInfoPosts() const { return server.manager.Posts().size(); }

  PopupLayer* OpenBox() const { return root->uiRootPopup()->GetOpenPop(); }
  static std::string Message(const PopupLayer* box) {
    return box->transform().Find("txtMessage")->gameObject().GetComponent<engine::ui::Text>()->text();
  }
  static engine::GameObject& Part(PopupLayer* box, const char* name) {
    return box->transform().Find(name)->gameObject();
  }
  // The notification prompt, the single box outside the pool.
  PopupLayer* Prompt() const { return root->GetOpenCommonPopup(); }

  std::filesystem::path content = MakeContentFolder();
  devserver::DevServer server{content};
  Data::GameSetMgr* settings = nullptr;
  Data::AssetbundleMgr* patcher = nullptr;
  GameStateTitle* title = nullptr;
};

TEST_F(TitleStateTest, EntryShowsTheTitlePageAndTheFetchWaitsForIt) {
  prefs::PlayerPrefs::SetInt(SoundManager::PlayerPrefs_Sound_BGM, 0);
  PlayerData::Instance().emaile_State = Player::E_Email_State::Email_LoginState_ReCerti;
  WriteCsv(Csv("0", server.manager.url()));
  engine::ui::Image& layer = engine::GameObject::Create("TitleLayer").AddComponent<engine::ui::Image>();
  layer.set_color(engine::Color(0.2f, 0.4f, 0.6f, 0));
  title->SetWebViewLayer(&layer);

  // The application root enters TITLE on its first frame; the next fixed step sets up the page.
  ASSERT_TRUE(RunUntil([this] { return TitlePage() != nullptr; }));
  EXPECT_EQ(GameStateMgr::Instance().game_state, STATE_TITLE);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
  EXPECT_FALSE(engine::Screen::autorotateToPortrait());
  EXPECT_FALSE(SoundManager::Instance().isSoundOnoff_Music);
  EXPECT_TRUE(SoundManager::Instance().isSoundOnoff_Effect) << "a missing switch means on";
  EXPECT_EQ(PlayerData::Instance().emaile_State, Player::E_Email_State::none);

  const auto page = TitlePage();
  EXPECT_TRUE(page->settings().visible);
  EXPECT_FALSE(page->settings().rendering_enabled);
  EXPECT_EQ(page->initial_url(), "https://www.example.com/title");
  RunFrames(10);
  EXPECT_EQ(title->titleActionState(), TitleActionState::none);
  EXPECT_EQ(ConnectInfoPosts(), 0u) << "nothing goes on before the page has initialised";
  EXPECT_EQ(Prompt(), nullptr);

  page->FinishInitializing();
  ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; })) << "the file was read and the chart went on";

  page->ReportLoadProgress(device::LoadProgressType::Finished, 1);
  EXPECT_EQ(layer.color(), engine::Color(0.2f, 0.4f, 0.6f, 1)) << "only the alpha is raised";
  EXPECT_EQ(page->LoadProgressChanged.Count(), 1u);
}

struct FlagCase {
  const char* flag;
  bool maintenance;
  friend std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << "flag " << c.flag; }
};

class TitleMaintenanceFlagTest : public TitleStateTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TitleMaintenanceFlagTest, OnlyOneStopsTheTitleAndTheManagerHostIsTheFileSecondFieldOfLine3) {
  prefs::PlayerPrefs::SetString(GameStateTitle::kAccessRightsCheck, "true");
  Shared::Connect_InfoAck ack;
  ack.server_address = server.login.url();
  ack.aos_bundle_addr = "https://content.example.com/android/";
  ack.ios_bundle_addr = "https://content.example.com/ios/";
  OpenService(ack);
  WriteCsv(Csv(GetParam().flag, server.manager.url()));
  PassTitlePage();

  if (GetParam().maintenance) {
    ASSERT_TRUE(RunUntil([this] { return OpenBox() != nullptr; }));
    EXPECT_EQ(Message(OpenBox()), T("Server_Maintenace"));
    RunFrames(25);
    EXPECT_EQ(title->titleActionState(), TitleActionState::none);
    EXPECT_EQ(ConnectInfoPosts(), 0u) << "the chart stops with the title on screen";
    EXPECT_EQ(GameStateMgr::Instance().game_state, STATE_TITLE);
  } else {
    // The title's own manager address is dead: the request reaches this server only through the file.
    ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1; }));
    EXPECT_EQ(server.manager.Posts()[0].path, "Connect/ConnectInfo");
    EXPECT_EQ(OpenBox(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, TitleMaintenanceFlagTest,
                         ::testing::Values(FlagCase{"1", true}, FlagCase{"0", false}, FlagCase{"2", false}));

TEST(CdnGameDataTest, ReadsTheFlagAndTheAddressAndRefusesWhatItCannotRead) {
  struct Case {
    const char* text;
    std::optional<bool> maintenance;  // none: refused
    const char* manager;
  };
  const Case cases[] = {
      {"h\nblock,1\nurl,http://m/\n", true, "http://m/"},
      {"h\nblock,0\nurl,http://m/", false, "http://m/"},
      {"h\nblock,-1,extra\nurl,http://m/,x\n", false, "http://m/"},
      {"h\r\nblock,1\r\nurl,http://m/\r\n", true, "http://m/"},
      {"h\nblock,1\nurl,\n", true, ""},
      {"", std::nullopt, ""},
      {"h\nblock,1", std::nullopt, ""},
      {"h\nblock\nurl,http://m/", std::nullopt, ""},
      {"h\nblock,1\nurl", std::nullopt, ""},
      {"h\nblock,yes\nurl,http://m/", std::nullopt, ""},
      {"h\nblock,1x\nurl,http://m/", std::nullopt, ""},
      {"h\nblock,\nurl,http://m/", std::nullopt, ""},
      {"h\nblock,2147483648\nurl,http://m/", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    std::string why;
    const std::optional<CdnGameData> data = GameStateTitle::ParseCdnGameData(c.text, why);
    ASSERT_EQ(data.has_value(), c.maintenance.has_value()) << c.text;
    if (!data) {
      EXPECT_FALSE(why.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(data->isManagerBlick, *c.maintenance) << c.text;
    EXPECT_EQ(data->strManagerUrl, c.manager) << c.text;
  }
}

class TitleBadFileTest : public TitleStateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleBadFileTest, AnUnreadableOrMissingFileFallsBackToTheReleasePresetLikeAFailedTransfer) {
  if (*GetParam() != '\0') WriteCsv(GetParam());  // empty: no file, the server answers 404
  PassTitlePage();
  const std::string initialLogin = settings->LoginURL;

  ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; })) << "the chart goes on at the permission check";
  EXPECT_TRUE(settings->IsGameLive());
  EXPECT_NE(settings->LoginURL, initialLogin) << "the release preset replaced the start-up one";
  EXPECT_EQ(OpenBox(), nullptr) << "no maintenance notice";
}

INSTANTIATE_TEST_SUITE_P(Files, TitleBadFileTest,
                         ::testing::Values("", "header only\n", "h\nblock,yes\nurl,http://127.0.0.1:2/\n",
                                           "h\nblock,0\nurl\n"));

TEST_F(TitleStateTest, AReadableFileKeepsTheStartUpPreset) {
  WriteCsv(Csv("0", server.manager.url()));
  PassTitlePage();
  const std::string initialLogin = settings->LoginURL;
  ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; }));
  EXPECT_EQ(settings->LoginURL, initialLogin);
}

struct PermissionCase {
  bool allowed;
  bool confirmed;  // "AccessRightsCheck" is present
  bool prompt;
  friend std::ostream& operator<<(std::ostream& out, const PermissionCase& c) {
    return out << "allowed " << c.allowed << ", confirmed " << c.confirmed;
  }
};

class TitlePermissionTest : public TitleStateTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(TitlePermissionTest, ThePromptShowsUnlessNotificationsAreOnAndTheRightsWereConfirmed) {
  const PermissionCase& c = GetParam();
  device::Services::Headless().android.SetNotificationsAllowed(c.allowed);
  if (c.confirmed) prefs::PlayerPrefs::SetString(GameStateTitle::kAccessRightsCheck, "true");
  OpenService(Shared::Connect_InfoAck());
  PassTitlePage();

  if (!c.prompt) {
    ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1; }));
    EXPECT_EQ(Prompt(), nullptr);
    return;
  }
  ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; }));
  EXPECT_EQ(Message(Prompt()),
            Util::StringFormat::Format("{0}\n\n{1} {2}", T("Popup_Alarm_text"), T("Popup_Alarm_check"),
                                       T(c.allowed ? "Popup_Alarm_check_yes" : "Popup_Alarm_check_no")));
  EXPECT_EQ(Part(Prompt(), "objTitle/txtTitle").GetComponent<engine::ui::Text>()->text(), T("Popup_Alarm_title"));
  EXPECT_EQ(Part(Prompt(), "btnDoubleOk/txtLeftBtn").GetComponent<engine::ui::Text>()->text(),
            T("Popup_Alarm_button_ok"));
  EXPECT_EQ(Part(Prompt(), "btnDoubleCancel/txtRightBtn").GetComponent<engine::ui::Text>()->text(),
            T("Popup_Alarm_button_go"));
  EXPECT_FLOAT_EQ(Prompt()->transform().localScale().x, 1.5f);
  RunFrames(10);
  EXPECT_EQ(ConnectInfoPosts(), 0u) << "the connect info waits for an answer";
}

INSTANTIATE_TEST_SUITE_P(Permissions, TitlePermissionTest,
                         ::testing::Values(PermissionCase{true, true, false}, PermissionCase{true, false, true},
                                           PermissionCase{false, true, true}, PermissionCase{false, false, true}));

TEST_F(TitleStateTest, BothPromptButtonsLeadToTheConnectInfoAndOnlyConfirmOpensTheSettings) {
  OpenService(Shared::Connect_InfoAck());
  PassTitlePage();
  ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; }));
  const auto& android = device::Services::Headless().android;

  TapOn(Part(Prompt(), "btnDoubleCancel"));
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(android.notification_setting_opens(), 0);
  ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1; }));

  // Again from the permission check, as a later start would run it.
  GameStateMgr::Instance().SetGameState(STATE_TITLE);
  ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1 && Prompt() != nullptr; }));
  TapOn(Part(Prompt(), "btnDoubleOk"));
  EXPECT_EQ(Prompt(), nullptr);
  EXPECT_EQ(android.notification_setting_opens(), 1);
  ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 2; }));
}

TEST_F(TitleStateTest, OffAndroidThereIsNoPermissionCheck) {
  engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
  device::Services::Headless().android.SetNotificationsAllowed(false);
  OpenService(Shared::Connect_InfoAck());
  PassTitlePage();
  ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1; }));
  EXPECT_EQ(Prompt(), nullptr);
}

// Connect-info replies, up to the step after them. The rights are confirmed, so no prompt stands in the way.
class TitleConnectInfoTest : public TitleStateTest {
 protected:
  TitleConnectInfoTest() {
    prefs::PlayerPrefs::SetString(GameStateTitle::kAccessRightsCheck, "true");
    engine::Application::SetOpenURLHandler([this](const std::string& url) { this->opened.push_back(url); });
  }

  static Shared::Connect_InfoAck Accepted() {
    Shared::Connect_InfoAck ack;
    ack.server_address = "https://login.example.com/";
    ack.aos_bundle_addr = "https://content.example.com/android/";
    ack.ios_bundle_addr = "https://content.example.com/ios/";
    return ack;
  }
  // Runs the chart through the connect info answered by `ack` (or by `status` when given).
  void Answer(const Shared::Connect_InfoAck& ack, std::optional<int> status = std::nullopt) {
    WriteCsv(Csv("0", server.manager.url()));
    server.manager.Script("Connect/ConnectInfo", [ack, status](const ReceivedPost&) {
      return status ? PostAnswer::Status(*status) : PostAnswer::Of(ack);
    });
    PassTitlePage();
    ASSERT_TRUE(RunUntil([this] { return ConnectInfoPosts() == 1; }));
  }
  bool Accepting() {
    return RunUntil([this] { return patcher->patch_url == "https://content.example.com/android/"; });
  }

  std::vector<std::string> opened;
};

TEST_F(TitleConnectInfoTest, AnUpdateDemandShowsTheUpdatePopupEvenWithoutALoginAddress) {
  Shared::Connect_InfoAck ack;
  ack.recommended_update = 1;
  Answer(ack);
  ASSERT_TRUE(RunUntil([this] { return OpenBox() != nullptr; }));
  EXPECT_EQ(Message(OpenBox()), T("Page_Version_Up_Download"));
  EXPECT_TRUE(GameManager::Instance().isAppUpdate);

  TapOn(Part(OpenBox(), "btnSingle"));
  EXPECT_EQ(opened, std::vector<std::string>{GameStateBase::updateViewAddresses().android_store});
  RunFrames(5);
  EXPECT_EQ(title->titleActionState(), TitleActionState::none);
  EXPECT_EQ(GameStateMgr::Instance().game_state, STATE_TITLE);
}

TEST_F(TitleConnectInfoTest, FailuresStopTheTitleWithTheirPopup) {
  struct Case {
    Shared::eError error;
    std::optional<int> status;
    std::string message;
  };
  const Case cases[] = {
      {Shared::eError::None, 500, T("Version_Check")},  // a failed transfer arrives as Net_500
      {Shared::eError::Invalid_Version, std::nullopt, T("Page_Version_Up_Download")},
      {Shared::eError::Login_No_User, std::nullopt, ""},  // the network error box
      {Shared::eError::None, std::nullopt, T("Version_Check")},  // accepted, but no login address
  };
  Answer(Accepted());  // the chart has pointed the manager host at this server
  ASSERT_TRUE(Accepting());
  for (const Case& c : cases) {
    SCOPED_TRACE(Shared::ToString(c.error) + (c.status ? " status" : ""));
    Shared::Connect_InfoAck ack;
    ack.error = c.error;
    server.manager.Script("Connect/ConnectInfo", [ack, c](const ReceivedPost&) {
      return c.status ? PostAnswer::Status(*c.status) : PostAnswer::Of(ack);
    });
    const std::size_t before = ConnectInfoPosts();
    title->ConnectInfo();
    ASSERT_TRUE(RunUntil([&] { return ConnectInfoPosts() == before + 1 && OpenBox() != nullptr; }));
    if (c.message.empty()) {
      EXPECT_NE(Message(OpenBox()).find(std::to_string(static_cast<int>(c.error))), std::string::npos);
    } else {
      EXPECT_EQ(Message(OpenBox()), c.message);
    }
    RunFrames(3);
    EXPECT_EQ(title->titleActionState(), TitleActionState::none);
    root->UiAllClosePop();
  }
  EXPECT_FALSE(GameManager::Instance().isAppUpdate);
}

TEST_F(TitleConnectInfoTest, InALiveBuildAServerAddressWithoutTlsStopsTheTitleAsAMissingOneDoes) {
  ASSERT_TRUE(settings->IsGameLive());
  Answer(Accepted());
  ASSERT_TRUE(Accepting());
  struct Case {
    const char* login;
    const char* portal;
    const char* bundles = "https://content.example.com/android/";
  };
  const Case cases[] = {
      {"http://login.example.com/", ""},
      {"ws://login.example.com/", ""},
      {"login.example.com", ""},
      {"https://user@login.example.com/", ""},
      {"https://login.example.com/", "http://portal.example.com/"},
      {"https://login.example.com/", "javascript:alert(1)"},
      {"https://login.example.com/", "", "http://content.example.com/android/"},
      {"https://login.example.com/", "", "file:///sdcard/bundles/"},
      {"https://login.example.com/", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.login) + " " + c.portal + " " + c.bundles);
    Shared::Connect_InfoAck ack = Accepted();
    ack.server_address = c.login;
    ack.portal_addr = c.portal;
    ack.aos_bundle_addr = c.bundles;
    server.manager.Script("Connect/ConnectInfo", [ack](const ReceivedPost&) { return PostAnswer::Of(ack); });
    const std::size_t before = ConnectInfoPosts();
    title->ConnectInfo();
    ASSERT_TRUE(RunUntil([&] { return ConnectInfoPosts() == before + 1 && OpenBox() != nullptr; }));
    EXPECT_EQ(Message(OpenBox()), T("Version_Check"));
    RunFrames(3);
    EXPECT_EQ(title->titleActionState(), TitleActionState::none);
    EXPECT_EQ(Network::HttpClient::client->remote_hosts().at(Shared::eServer::Login), "https://login.example.com/")
        << "the refused address is not taken";
    EXPECT_EQ(settings->GetWebviewUrl(), "https://portal.example.com/");
    EXPECT_EQ(patcher->patch_url, "https://content.example.com/android/");
    root->UiAllClosePop();
  }
}

TEST_F(TitleStateTest, InALiveBuildAStartUpFileNamingAPlainManagerStopsTheTitle) {
  prefs::PlayerPrefs::SetString(GameStateTitle::kAccessRightsCheck, "true");
  WriteCsv(Csv("0", "http://manager.example.com/"));
  PassTitlePage();
  ASSERT_TRUE(RunUntil([this] { return OpenBox() != nullptr; }));
  EXPECT_EQ(Message(OpenBox()), T("Version_Check"));
  RunFrames(5);
  EXPECT_EQ(title->titleActionState(), TitleActionState::none);
  EXPECT_EQ(ConnectInfoPosts(), 0u);
}

TEST_F(TitleConnectInfoTest, AnAcceptedReplySetsTheAddressesAndWaitsForThePatchRun) {
  Answer(Accepted());
  ASSERT_TRUE(Accepting());
  for (const char* portal : {"", "https://portal.other.example.com/"}) {
    SCOPED_TRACE(std::string("portal: ") + portal);
    Shared::Connect_InfoAck ack = Accepted();
    ack.portal_addr = portal;
    patcher->SetPatchUrl("");
    server.manager.Script("Connect/ConnectInfo", [ack](const ReceivedPost&) { return PostAnswer::Of(ack); });
    title->ConnectInfo();
    ASSERT_TRUE(Accepting());
    EXPECT_EQ(settings->GetWebviewUrl(), *portal ? portal : "https://portal.example.com/");
    EXPECT_EQ(OpenBox(), nullptr);
    RunFrames(3);
    // The patch run starts from the download view, which this scene does not
    // build (the assembled client's tests run it): nothing pretends it ran.
    EXPECT_EQ(GameStateMgr::Instance().game_state, STATE_TITLE);
    EXPECT_EQ(title->titleActionState(), TitleActionState::none);
  }
  EXPECT_FALSE(GameManager::Instance().isAppUpdate);
}

TEST_F(TitleConnectInfoTest, TheHandOverSavesTheBundleAddressOnceTheRightsAreConfirmed) {
  Answer(Accepted());
  ASSERT_TRUE(Accepting());
  RunFrames(3);

  prefs::PlayerPrefs::DeleteKey(GameStateTitle::kAccessRightsCheck);
  title->OnBundleDownloadEnd();
  RunFrames(3);
  EXPECT_EQ(GameStateMgr::Instance().game_state, STATE_TITLE) << "the rights are not confirmed";

  prefs::PlayerPrefs::SetString(GameStateTitle::kAccessRightsCheck, "true");
  title->OnBundleDownloadEnd();
  ASSERT_TRUE(RunUntil([] { return GameStateMgr::Instance().game_state == STATE_LOBBY; }));
  EXPECT_EQ(Data::GameSetMgr::GetBundlePath(), "https://content.example.com/android/");
  EXPECT_FALSE(title->gameObject().activeSelf());
  EXPECT_FALSE(TitlePage()->settings().visible);
  EXPECT_EQ(title->titleActionState(), TitleActionState::none);
}

TEST_F(TitleStateTest, PushMessagesAreTakenOnlyWithDataAndMissingKeysReadEmpty) {
  ASSERT_TRUE(RunUntil([this] { return TitlePage() != nullptr; }));  // set up and registered
  PlayerData& player = PlayerData::Instance();
  auto& push = device::Services::Headless().push;

  push.Deliver(device::PushMessage{});
  EXPECT_FALSE(player.isPushSend);
  EXPECT_EQ(player.webPushData, Data::webPushReadPage{});

  push.Deliver(device::PushMessage{{{"ref-menu", "event"}, {"ref-type", "1"}}});
  EXPECT_TRUE(player.isPushSend);
  EXPECT_EQ(player.webPushData, (Data::webPushReadPage{"", "event"}));

  // Still heard in another state.
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  push.Deliver(device::PushMessage{{{"ref-link", "https://page.example.com/news"}, {"ref-menu", ""}}});
  EXPECT_EQ(player.webPushData, (Data::webPushReadPage{"https://page.example.com/news", ""}));
}

TEST_F(TitleStateTest, DynamicLinksKeepTheirQueryAndAreHeardOnceAcrossEntries) {
  ASSERT_TRUE(RunUntil([this] { return TitlePage() != nullptr; }));
  PlayerData& player = PlayerData::Instance();
  auto& links = device::Services::Headless().links;
  GameStateMgr::Instance().SetGameState(STATE_TITLE);  // a second entry registers nothing again
  EXPECT_EQ(links.LinkReceived.Count(), 1u);

  const std::pair<const char*, const char*> cases[] = {
      {"https://vrell.example.com/invite?code=AB12", "?code=AB12"},
      {"https://vrell.example.com/invite?code=AB12#top", "?code=AB12"},
      {"https://vrell.example.com/invite", ""},
      {"https://vrell.example.com/a#frag?code=1", ""},
  };
  for (const auto& [link, query] : cases) {
    links.ReceiveLink(link);
    EXPECT_EQ(player.strDeepLinkValue, query) << link;
  }
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
