#pragma once

// The assembled client against the local servers and their default script,
// on a fresh device: its own data folder, preferences in memory, the
// devserver's content set on its content server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/client_scene.h"
#include "app/headless_player.h"
#include "app/headless_road.h"
#include "app/headless_pages.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/engine/camera.h"
#include "platform/engine/vector3.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/touch_screen.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/web_records.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_title.h"
#include "src/login/ui_character_select_main.h"
#include "devserver/replies.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/webview/canvas_web_view.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"
#include "tests/ui/tap.h"

namespace zarvo::vrell::testing {

class ClientRoadTest : public ::testing::Test {
 protected:
  static constexpr const char* kId = "01055501234";
  static constexpr const char* kPw = "road-pw";
  static constexpr const char* kDownloadView = "objStateTitle/WebViewAssetBundleUi";
  static constexpr const char* kSelection = "Character_Select";
  static constexpr std::uint32_t kFirstAvatar = 1;  // a normal avatar of the devserver's list

  // `rightsConfirmed`: the access-rights panel was confirmed on an earlier start.
  explicit ClientRoadTest(bool rightsConfirmed = true)
      : folder_(std::filesystem::temp_directory_path() /
                ("vrell_client_road." + std::to_string(::getpid()) + "." +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(content() / "CDN_GameData");
    std::filesystem::create_directories(device());
    engine::Application::set_persistentDataPath(device().string());
    // As the program runs: a Linux program, not the phone build.
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    server_ = std::make_unique<devserver::DevServer>(content());
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    prefs::ProtectedPrefs::OpenInMemory();
    if (rightsConfirmed) prefs::PlayerPrefs::SetString(GameManager::GameStateTitle::kAccessRightsCheck, "true");
    server_->Start();
    devserver::DefaultScript(*server_);
    std::ofstream(content() / "CDN_GameData" / "cdn_game_data.csv") << server_->StartUpFile();

    app::ClientScene::Assemble();
    title()->addresses.content_host = server_->content_url();
  }

  // A text the client looked up with no row in the content set fails the
  // test that reached it, naming the key.
  void TearDown() override { ExpectEveryTextFound(); }
  void ExpectEveryTextFound() const {
    for (const std::string& key : Common::LocalizationMgr::MissingKeys()) {
      if (!missing_before_.contains(key)) ADD_FAILURE() << "no text for the key \"" << key << "\"";
    }
  }
  // For a test that makes a key miss on purpose and has checked the report.
  void ForgiveMissingTexts() { missing_before_ = Common::LocalizationMgr::MissingKeys(); }

  ~ClientRoadTest() override {
    server_->Stop();
    Util::SingletonRegistry::ReleaseAll();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::filesystem::path content() const { return folder_ / "content"; }
  std::filesystem::path device() const { return folder_ / "device"; }

  static GameManager::GameStateMgr& states() { return GameManager::GameStateMgr::Instance(); }
  static GameManager::GameStateTitle* title() {
    return system::HierarchyMgr::Instance().objStateTitle->GetComponent<GameManager::GameStateTitle>();
  }
  static GameManager::GameStateLobby* lobby() {
    return system::HierarchyMgr::Instance().objStateLobby->GetComponent<GameManager::GameStateLobby>();
  }
  static Data::AssetbundleMgr& patcher() { return *Data::AssetbundleMgr::Instance(); }
  devserver::DevServer& server() { return *server_; }

  // Frames of 0.02 s, the pages playing along, until `done`; the servers get
  // real time to answer. False when it never happens.
  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine_, done, PlayPages); }
  void RunFor(int frames) { peers::RunFrames(engine_, frames, PlayPages); }
  static void PlayPages() { app::HeadlessPages::Play(); }

  static bool Shown(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  // A finger's tap at the control's visible centre, through the touch
  // screen. A touch that would not reach the control (covered, off the
  // screen, under no canvas) is not made and fails the test with what took it.
  static bool Tap(const std::string& path) { return TapControl(path); }
  static bool Tap(engine::GameObject& control) { return TapControl(control); }
  // A finger on the input field, then the keyboard typing `text`; a tap that
  // would not reach the field, or that opens no editing on it, types nothing
  // and fails the test with what took it.
  static bool TypeInto(engine::ui::InputField& field, const std::string& text) {
    if (app::road::TypeInto(field, text)) return true;
    ADD_FAILURE() << app::road::TakeMiss().value_or("nothing typed into " + field.transform().Path());
    return false;
  }

  // From the first frame through the title as a player takes it: the
  // start-up file, the connect info, the download offer, which the player
  // accepts, the download, then the hand-over to the lobby, which shows its
  // page and checks for a stored session.
  bool ReachLobby() {
    if (!RunUntil([&] { return Shown(std::string(kDownloadView) + "/objDownStartInfo"); })) return false;
    if (!Tap(std::string(kDownloadView) + "/objDownStartInfo/btnDownLoad")) return false;
    return RunUntil([&] {
      return states().game_state == GameManager::STATE_LOBBY && lobby()->IsStartWeb &&
             lobby()->pendingState() == GameManager::GameStateLobbyState::none && Posts("Connect/ConnectInfo") >= 2;
    });
  }
  // The stores kept in files of the device folder, as the program keeps
  // them, so that a restarted client finds what the last one wrote.
  bool KeepStoresOnDevice() {
    // What this device was set up with so far goes along.
    const std::string rights = prefs::PlayerPrefs::GetString(GameManager::GameStateTitle::kAccessRightsCheck);
    std::string error;
    if (!prefs::PlayerPrefs::Open(device() / "prefs.sqlite", error) ||
        !prefs::ProtectedPrefs::Open(device() / "protected.sqlite", device() / "protected.key", error)) {
      return false;
    }
    if (!rights.empty()) prefs::PlayerPrefs::SetString(GameManager::GameStateTitle::kAccessRightsCheck, rights);
    return true;
  }
  // The client ends and a new one starts on the same device against the
  // same servers: the scene and every singleton go, the stores are opened
  // again from their files.
  bool RestartClient() {
    Util::SingletonRegistry::ReleaseAll();
    while (!engine_.roots().empty()) engine_.DestroyImmediate(engine_.roots().back()->gameObject());
    device::Services::Reset();
    if (!KeepStoresOnDevice()) return false;
    connect_infos_before_ = Posts("Connect/ConnectInfo");
    app::ClientScene::Assemble();
    title()->addresses.content_host = server_->content_url();
    return true;
  }
  // A restarted client, whose device holds the bundles, through the title
  // without a download to the lobby's page; signed in on it when the stored
  // session did not sign it in already.
  bool ReachLobbyAgain() {
    if (!RunUntil([&] {
          return states().game_state == GameManager::STATE_LOBBY && lobby()->IsStartWeb &&
                 lobby()->pendingState() == GameManager::GameStateLobbyState::none &&
                 Posts("Connect/ConnectInfo") >= connect_infos_before_ + 2;
        })) {
      return false;
    }
    return Player::PlayerData::Instance().IsLoginOn || SignInOnPage();
  }
  // The page's sign-in with the id and password typed on it, up to the lobby
  // telling the page the result.
  bool SignInOnPage() {
    PostFromPage("callAppLogIn", R"({"id":")" + std::string(kId) + R"(","pw":")" + kPw +
                                     R"(","webFunName":"callBackAppLogIn"})");
    return RunUntil([&] { return PageCalls("callBackAppLogIn") == 1 && Player::PlayerData::Instance().IsLoginOn; });
  }
  // The page asks to enter the world; an account without an avatar first
  // picks the first normal one on the selection screen.
  bool ReachWorld() {
    PostFromPage("appGameStart", R"({"location":"11"})");
    if (!RunUntil([&] { return states().game_state == GameManager::STATE_WORLD || Selection() != nullptr; })) {
      return false;
    }
    if (states().game_state != GameManager::STATE_WORLD && !PickAvatar(kFirstAvatar)) return false;
    return RunUntil([&] { return states().game_state == GameManager::STATE_WORLD; });
  }
  // The world's load after the room ran to its end (the town, the quests,
  // the quest-men and the event quest, then the town notice) and the world
  // hub takes requests again.
  bool WorldLoadEnded() {
    return RunUntil([&] {
      return !server_->world.Calls("Town_InfoNotiReq").empty() && !net::NetProtocolMgr::Instance().Mute;
    });
  }
  // The greeting slides a world entry shows over the HUD and the ground put
  // away by their close, once the loading cover is gone, as a player does
  // before touching anything else; nothing to do when none are up.
  bool PutTheGreetingAway() {
    static const std::string kGreeting = "uiParentPopup/Pop_Slider";
    if (!RunUntil([] { return !app::road::LoadingCoverUp(); })) return false;
    if (Shown(kGreeting) && !Tap(kGreeting + "/btn_Close")) return false;
    return RunUntil([] { return !Shown(kGreeting); });
  }
  // The headless player takes `steps` as scripts/run does, its lines added to
  // `printed`. False when a step gave up or the steps never ended.
  bool PlaySteps(std::vector<app::HeadlessPlayer::Step> steps, std::string& printed) {
    app::HeadlessPlayer player(std::move(steps));
    ::testing::internal::CaptureStdout();
    const bool done = RunUntil([&] {
      player.Tick();
      return player.done();
    });
    printed += ::testing::internal::GetCapturedStdout();
    return done && !player.failed();
  }
  // The open town map pinched in with two fingers until the lot (x, y)
  // shows a finger wide, as a player does; a pinch that cannot be made fails
  // the test with why.
  bool PinchLotIn(int x, int y) {
    app::road::Pinch pinch;
    std::optional<std::string> miss;
    const bool done = RunUntil([&] { return app::road::PinchLotIn(x, y, pinch) || (miss = app::road::TakeMiss()); });
    if (miss) ADD_FAILURE() << *miss;
    return done && !miss;
  }
  // A finger on the lot (x, y) of the open town map, once the map is pinched
  // in on it and shows it at rest, up to the lot's panel, which opens when the
  // map has moved onto it. A touch that cannot be made fails the test.
  bool TouchLot(int x, int y) {
    if (!PinchLotIn(x, y)) return false;
    std::optional<engine::Vector3> camera_was;
    if (!RunUntil([&] { return app::road::LotTappable(x, y, camera_was); })) return false;
    app::road::TapLot(x, y);
    if (const auto miss = app::road::TakeMiss()) {
      ADD_FAILURE() << *miss;
      return false;
    }
    return RunUntil([] { return Shown("uiParentTop/UI_Town_new/_Information_Group"); });
  }
  // The own avatar walked into the volume, up to its icon, which is tapped.
  // A tap on the ground that no finger could make fails the test with why.
  [[nodiscard]] bool WalkIntoAndTap(const World::WorldTemplates::FieldTrigger& spot) {
    std::optional<engine::Vector3> camera_was;
    std::optional<std::string> miss;
    if (!RunUntil([&] { return app::road::WalkInto(spot, camera_was) || (miss = app::road::TakeMiss()); }) || miss) {
      if (miss) ADD_FAILURE() << *miss;
      return false;
    }
    return Tap(std::string(app::road::kTargetIcon) + "/_btnAction");
  }
  // Until the view stops trailing the avatar, so a tap lands where it shows.
  bool Settle() {
    engine::Vector3 was = engine::Camera::main()->transform().position();
    return RunUntil([&] {
      const engine::Vector3 now = engine::Camera::main()->transform().position();
      const bool still = engine::Vector3::Distance(now, was) < 1e-5f;
      was = now;
      return still;
    });
  }
  // Taps on the ground a few steps at a time, as far as the view shows,
  // until the avatar stands within reach of `target` (a tap lands a little
  // off where the view still moves), each tap on bare ground: one on the
  // icon over the avatar would take the icon up.
  bool WalkTo(const engine::Vector3& target) {
    constexpr float kStep = 3.0f;
    constexpr float kReach = 0.5f;
    const auto walking = [] { return app::road::Me() != nullptr && !app::road::Standing(); };
    const auto standing = [] { return app::road::Standing() && app::road::Me()->actor_form; };
    for (int leg = 0; leg < 16; ++leg) {
      if (!RunUntil(standing)) return false;
      const engine::Vector3 from = app::road::Me()->curr_pos;
      if (engine::Vector3::Distance(from, target) < kReach) return true;
      engine::Vector3 way = target - from;
      if (way.magnitude() > kStep) way = way.normalized() * kStep;
      if (!Settle()) return false;
      // A shorter step where the HUD covers the ground the longer one ends on.
      engine::Vector3 on = engine::Camera::main()->WorldToScreenPoint(from + way);
      for (int shorter = 0; shorter < 3 && engine::ui::EventSystem::current().Raycast({on.x, on.y}) != nullptr;
           ++shorter) {
        way = way * 0.5f;
        on = engine::Camera::main()->WorldToScreenPoint(from + way);
      }
      if (engine::ui::EventSystem::current().Raycast({on.x, on.y}) != nullptr) return false;
      engine::ui::TouchScreen::Down(0, {on.x, on.y});
      engine::ui::TouchScreen::Up(0, {on.x, on.y});
      if (!RunUntil(walking) || !RunUntil(standing)) return false;
    }
    return false;
  }
  // A development build, as a developer runs it: its title re-entered from
  // the lobby with the local servers set, shown once the loading cover of a
  // request still out has gone.
  bool ReachDevelopmentTitle() {
    Data::GameSetMgr& settings = *Data::GameSetMgr::Instance();
    settings.SetServerType(Data::GameSetMgr::ServerType::ServerType_44);
    settings.GameURL = server_->world.url();
    settings.ChatURL = server_->chat.url();
    title()->addresses.dev_manager = server_->manager.url();
    patcher().SetPatchUrl(server_->bundle_url());
    states().SetGameState(GameManager::STATE_TITLE);
    return RunUntil([] {
      return Shown("objStateTitle/TitleUi/objTitlerStart") &&
             Shown("objStateTitle/TitleUi/objServerSelect/btnDevTestPanel") && !app::road::LoadingCoverUp();
    });
  }
  // The development title's start control pressed.
  bool PressDevelopmentStart() {
    return ReachDevelopmentTitle() && Tap("objStateTitle/TitleUi/objTitlerStart/btnStart");
  }
  // From the lobby through the development title's start into LOGIN.
  bool ReachDevelopmentLogin() {
    if (!ReachLobby() || !PressDevelopmentStart()) return false;
    return RunUntil([] { return states().game_state == GameManager::STATE_LOGIN && !app::road::LoadingCoverUp(); });
  }
  // The avatar selection while it is open.
  static Ui::UiCharacterSelectMain* Selection() {
    auto* screen = Ui::UiRoot::inst->UiGet<Ui::UiCharacterSelectMain>(Common::Ui_Type::Ui_CharacterSelect);
    return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
  }
  static std::string SelectionAt(const std::string& part) { return std::string(kSelection) + "/" + part; }
  static std::string AvatarRow(std::uint32_t avatar_id) {
    return SelectionAt("objScrollView/objContent/Raw_" + std::to_string(avatar_id));
  }
  // Taps the avatar's row, then the confirm button of the screen's mode.
  static bool PickAvatar(std::uint32_t avatar_id) {
    const bool change = Selection() && Selection()->isCharacterChange();
    return Tap(AvatarRow(avatar_id) + "/btnSelect") &&
           Tap(SelectionAt(change ? "btnConfirmChange" : "btnConfirmSelect"));
  }

  static std::string LoginHost() {
    const auto& hosts = Network::HttpClient::client->remote_hosts();
    const auto login = hosts.find(Shared::eServer::Login);
    return login == hosts.end() ? std::string() : login->second;
  }
  std::size_t Posts(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& post : server_->manager.Posts()) n += post.path == path;
    for (const auto& post : server_->login.Posts()) n += post.path == path;
    return n;
  }
  // The lobby page: the view of the web-view bridge, also while it is hidden
  // (the avatar selection and the world close it).
  static device::HeadlessWebView& Page() {
    engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
    auto* canvas = holder->GetComponentInChildren<Common::CanvasWebView>(true);
    return *dynamic_cast<device::HeadlessWebView*>(canvas->webView());
  }
  static void PostFromPage(const std::string& name, const std::string& json) {
    Page().PostPageMessage(name + "://?" + json);
  }
  static int PageCalls(const std::string& name) { return peers::PageCalls(Page(), name); }
  static std::vector<Data::setErrorPup> PagePops() { return peers::PagePops(Page()); }
  static std::string Text(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }
  static std::string Stored(const char* key) { return prefs::ProtectedPrefs::Get(key).value_or(""); }
  // The message of the first open box of the pop-up pool; empty when none is open.
  static std::string OpenBoxText() {
    const auto* box = Ui::UiRoot::inst->uiRootPopup()->GetOpenPop();
    if (box == nullptr) return {};
    const engine::Transform* message = box->transform().Find("txtMessage");
    return message ? message->gameObject().GetComponent<engine::ui::Text>()->text() : std::string("?");
  }
  // Taps a button of the open message box.
  static bool TapInBox(const char* button) {
    const auto* box = Ui::UiRoot::inst->uiRootPopup()->GetOpenPop();
    const engine::Transform* found = box ? box->transform().Find(button) : nullptr;
    return found != nullptr && Tap("/" + found->Path());
  }

  // Connect-info answers of this script from now on.
  void ScriptConnectInfo(const std::function<void(Shared::Connect_InfoAck&)>& change) {
    const std::string login = server().login.url();
    const std::string bundles = server().bundle_url();
    server().manager.Script("Connect/ConnectInfo", [=](const devserver::ReceivedPost&) {
      Shared::Connect_InfoAck ack;
      ack.server_address = login;
      ack.aos_bundle_addr = bundles;
      ack.ios_bundle_addr = bundles;
      ack.kr_time = engine::DateTime::FromUnixTimeMilliseconds(1'800'000'000'000);
      change(ack);
      return devserver::PostAnswer::Of(std::move(ack));
    });
  }

  // Keeps the world hub waiting: a request whose reply the devserver holds
  // back until ReleaseWorldHub pushes it (or the reply time-out gives up on
  // it). Sent in its turn when another request waits already. False when the
  // manager would not take it or it never reached the hub.
  bool HoldWorldHub() {
    server_->world.Script(kHeldTarget, [](const devserver::HubCall&) { return devserver::Replies{}; });
    const std::size_t before = server_->world.Calls(kHeldTarget).size();
    const bool taken = net::NetProtocolMgr::Instance().Send<Shared::Inventory_LevelReq, Shared::Inventory_LevelAck>(
        Shared::Inventory_LevelReq(), [this](Shared::ActionResultBase& ack) { held_errors_.push_back(ack.error); });
    return taken && RunUntil([&] { return server_->world.Calls(kHeldTarget).size() > before; });
  }
  void ReleaseWorldHub() {
    const auto calls = server_->world.Calls(kHeldTarget);
    server_->world.Push(calls.back().connection_id, devserver::MakeReplies(Shared::Inventory_LevelAck()));
  }
  // What reached the held requests' callback, in order.
  std::vector<Shared::eError> held_errors_;

  engine::Engine engine_;

 private:
  static constexpr const char* kHeldTarget = "Inventory_LevelReq";

  std::size_t connect_infos_before_ = 0;
  // Keys an earlier test of this process missed, which failed that test.
  std::set<std::string, std::less<>> missing_before_ = Common::LocalizationMgr::MissingKeys();
  std::filesystem::path folder_;
  std::unique_ptr<devserver::DevServer> server_;
};

}  // namespace zarvo::vrell::testing
