/*
 * Plays a headless client along a fixed road of steps, one Tick per frame. Each step is a set of
 * closures: Tick asks passed whether to skip it, ready whether it can act, and prints what act
 * returns. The helpers read the client's live objects to answer those questions, and act through
 * scene paths or by posting messages on the lobby's web view. ClientRoad joins the step lists in
 * playing order, and Tick moves through them strictly forward. An unexpected box, a missed tap or
 * too long a wait sets failed_, which ends the run for good.
 */
#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/web_view.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/touch_screen.h"
#include "src/core/command_mgr.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/ui_character_item.h"
#include "src/login/ui_character_select_main.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/webview/canvas_web_view.h"
#include "src/world/camera_control.h"
#include "src/world/world_actor_client.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using GameManager::GameStateMgr;

// These paths begin with the name ClientScene gives the title's state root, so renaming that root
// or a screen under it breaks the steps that look them up.
constexpr const char* kDownloadView = "objStateTitle/WebViewAssetBundleUi";
constexpr const char* kAccessRights = "objStateTitle/UIAccessRights";
constexpr const char* kSelection = "Character_Select";

// The lobby has shown its page and asked for nothing more.
bool LobbyShown() {
  if (!InState(GameManager::STATE_LOBBY)) return false;
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateLobby.get();
  const auto* lobby = root ? root->GetComponent<GameManager::GameStateLobby>() : nullptr;
  // A pending state means the lobby still has work queued, so the page counts as shown only when
  // nothing is pending; otherwise a step could post to it too early.
  return lobby != nullptr && lobby->IsStartWeb && lobby->pendingState() == GameManager::GameStateLobbyState::none;
}

bool SignedIn() { return Player::PlayerData::Instance().IsLoginOn; }

GameManager::GameStateLobby* Lobby() {
  // Null until the lobby root is registered and carries its state component, so callers must check
  // the result.
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateLobby.get();
  return root ? root->GetComponent<GameManager::GameStateLobby>() : nullptr;
}

// The lobby has checked for a stored session and found none, or dropped the
// one the server no longer knows: the page's own sign-in is up to the player.
bool LobbyAwaitsSignIn() {
  using enum GameManager::GameStateLobbyState;
  const GameManager::GameStateLobby* lobby = Lobby();
  if (!LobbyShown() || lobby == nullptr) return false;
  // The saved state tells why the lobby is idle. Any value other than these two keeps the sign-in
  // step waiting, even though the page is already shown.
  const auto saved = lobby->savedState();
  return saved == GameStateLobbyState_EnterSessionCheck || saved == GameStateLobbyState_Logout;
}

// A stored session signs the player in by itself, or is dropped when the
// server no longer knows it.
bool HasStoredSession() { return prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session); }

// The lobby page as the page itself would post to the app.
bool PostFromPage(const std::string& name, const nlohmann::json& body) {
  engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
  auto* canvas = holder ? holder->GetComponentInChildren<Common::CanvasWebView>() : nullptr;
  // Only a headless view can be made to post as its page would. With any other kind of view the
  // cast gives null and the caller gets false.
  auto* page = canvas ? dynamic_cast<device::HeadlessWebView*>(canvas->webView()) : nullptr;
  if (page == nullptr) return false;
  page->PostPageMessage(name + "://?" + body.dump());
  return true;
}

// The avatar selection while it is open.
Ui::UiCharacterSelectMain* OpenSelection() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  auto* screen = root ? root->UiGet<Ui::UiCharacterSelectMain>(Common::Ui_Type::Ui_CharacterSelect) : nullptr;
  // A screen that exists but is hidden, itself or through a parent, counts as not open, so the
  // avatar step keeps waiting for it.
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

// Taps the first normal avatar of the list, then the confirm button.
std::string PickAvatar(Ui::UiCharacterSelectMain& screen) {
  // This text does not fail the step: Tick just prints what act returns and moves on. The run
  // would then stall at the step that waits for the world.
  if (screen.normalRows().empty() || !screen.normalRows().front()) return "no avatar to pick";
  const std::uint32_t avatar_id = screen.normalRows().front()->data()->avatar_id;
  // The row's object is named after the avatar's id, not its place in the list: id 7 is found as
  // Character_Select/objScrollView/objContent/Raw_7.
  const std::string row = std::string(kSelection) + "/objScrollView/objContent/Raw_" + std::to_string(avatar_id);
  // Kept in a variable of its own so that the row is surely tapped before the confirm button;
  // inside one expression the order of the two taps would not be guaranteed.
  const std::string tapped = Tap(row + "/btnSelect");
  return tapped + ", " + Tap(std::string(kSelection) + "/btnConfirmSelect") + ": avatar " + std::to_string(avatar_id);
}

// Where the client stands, for a step that gave up.
std::string WhereTheClientIs() {
  // Exists is asked first so that a report made before the state manager is there prints 0 instead
  // of reaching for an instance.
  const int state = GameStateMgr::Exists() ? static_cast<int>(GameStateMgr::Instance().game_state) : 0;
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateLobby.get();
  const auto* lobby = root ? root->GetComponent<GameManager::GameStateLobby>() : nullptr;
  std::string where = "game state " + std::to_string(state);
  if (lobby != nullptr) {
    where += ", lobby step " + std::to_string(static_cast<int>(lobby->pendingState())) + ", saved step " +
             std::to_string(static_cast<int>(lobby->savedState()));
  }
  return where + (SignedIn() ? ", signed in" : ", not signed in");
}

// What the download view shows for one of the patcher's reports.
void SayDownload(std::int32_t kind) {
  // The texts come from the view's labels rather than from the event's numbers, so the output
  // shows what a player would read. A kind other than 0, 1 or 3 prints nothing.
  const std::string view = kDownloadView;
  if (kind == 0) {
    Say("download offered: " + TextAt(view + "/objDownStartInfo/txtDownSizeInfo"));
  } else if (kind == 1) {
    Say("downloading " + TextAt(view + "/objDownLoadingInfo/objLoadCountText"));
  } else if (kind == 3) {
    // The 100% is fixed text for the finished download; only the count and the size around it are
    // read from the view.
    Say(TextAt(view + "/objDownLoadingInfo/objLoadCountText") + " 100% " +
        TextAt(view + "/objDownLoadingInfo/txtDownSize"));
  }
}

// Sent by one step and compared in full by a later one. The newline that submits it is added only
// when typing, so it is not part of the comparison.
constexpr const char* kChatLine = "hello from the headless player";
// The walk of the world steps, from where the avatar stands.
const engine::Vector3 kWalk(3, 0, 3);

}  // namespace

// A few steps in the world: a short walk, which moves the avatar only when
// the world hub tells it to, an emote and a chat line that comes back.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::WorldSteps() {
  // The corner the walk heads for, set when the walk starts.
  auto target = std::make_shared<engine::Vector3>();
  // Where the camera stood at the last look.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  const std::string hud = kHud;
  // The closures run long after this function has returned, and the list copies them into the
  // vector. State that two steps share therefore sits behind a shared pointer: the walk step
  // writes the target and the arrive step reads that same value, where a plain captured copy would
  // never see the change.
  return {
      {
          .name = "stand in the world",
          .ready = [] { return Me() != nullptr && Me()->GetState() != Shared::ACTOR_STATE::MOVE; },
          .act = [] {
            // Me() needs no check here, because Tick calls act right after ready has found the
            // avatar in the same frame.
            return "standing at " + Where(Me()->curr_pos) + " in area " +
                   std::to_string(Player::PlayerData::Instance().room_id);
          },
          .passed = nullptr,
      },
      {
          .name = "walk a few steps",
          // Once the ground shows there and a tap would walk.
          .ready = [camera_was] { return Me() != nullptr && GroundTappable(Me()->curr_pos + kWalk, *camera_was); },
          .act = [target] {
            // A tap on the ground a few steps away, where the screen shows it.
            *target = Me()->curr_pos + kWalk;
            return TapGround(*target);
          },
          .passed = nullptr,
      },
      {
          .name = "arrive",
          .ready = [target] { return ArrivedAt(*target); },
          .act = [] { return "reached " + Where(Me()->curr_pos); },
          .passed = nullptr,
      },
      {
          .name = "wave",
          .ready = [hud] { return Shown(hud); },
          .act = [hud] {
            // The emote button lies under the animation layer, so the layer's on/off button is
            // tapped first. Only the second tap's text is returned and printed.
            Tap(hud + "/btn_OnOffAnimation");
            return Tap(hud + "/_objAnimationLayer/btn_Ani_Hi");
          },
          .passed = nullptr,
      },
      {
          .name = "say a line",
          .ready = [hud] { return Shown(hud); },
          .act = [hud] {
            Tap(hud + "/btn_ChattingOn");
            engine::GameObject* field = Find(hud + "/Game_Hud_ChatLayer/_inputMessage");
            auto* input = field ? field->GetComponent<engine::ui::InputField>() : nullptr;
            // Neither this text nor the one for failed typing ends the run by itself; the next
            // step would wait in vain for the line and give up.
            if (input == nullptr) return std::string("no chat input");
            // The keyboard's enter sends the line.
            if (!TypeInto(*input, std::string(kChatLine) + "\n")) return std::string("nothing typed");
            return std::string("sent \"") + kChatLine + "\"";
          },
          .passed = nullptr,
      },
      {
          .name = "hear the line back",
          .ready = [] {
            // Only the newest line is looked at, and both its sender and its text must match, so
            // another player's line does not pass for ours. The empty check has to come first,
            // since back() on an empty list is undefined.
            const auto& kept = Player::PlayerData::Instance().chat_list;
            return !kept.empty() && kept.back().user_id == Player::PlayerData::Instance().id &&
                   kept.back().msg == kChatLine;
          },
          .act = [] {
            const auto& line = Player::PlayerData::Instance().chat_list.back();
            return "the chat shows \"" + line.name + ":" + line.msg + "\"";
          },
          .passed = nullptr,
      },
  };
}

// The sign-in step has two ways forward. Without a stored session it posts the account's login;
// with one, it is neither ready nor passed until the session signs the player in, or is dropped
// and leaves the page waiting for a login. The account is captured by value because the step runs
// after the caller's copy may be gone.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::WorldRoad(const Account& account) {
  return {
      {
          .name = "sign in on the lobby page",
          .ready = [] { return LobbyAwaitsSignIn() && !HasStoredSession(); },
          .act =
              [account] {
                const nlohmann::json login{{"id", account.id}, {"pw", account.pw}, {"webFunName", "callBackAppLogIn"}};
                return PostFromPage("callAppLogIn", login) ? "posted callAppLogIn for " + account.id
                                                           : std::string("no lobby page to post on");
              },
          // The stored session signed the player in.
          .passed = [] { return SignedIn(); },
      },
      {
          .name = "wait for the sign-in",
          .ready = [] { return SignedIn() && LobbyShown(); },
          .act = [] { return "signed in as " + Player::PlayerData::Instance().webLoginData.id; },
          .passed = nullptr,
      },
      {
          .name = "enter the world",
          .ready = [] { return LobbyShown(); },
          .act =
              [] {
                return PostFromPage("appGameStart", nlohmann::json{{"location", "11"}}) ? std::string("posted appGameStart")
                                                                                      : std::string("no lobby page to post on");
              },
          .passed = nullptr,
      },
      {
          .name = "pick an avatar",
          .ready = [] { return OpenSelection() != nullptr; },
          .act = [] { return PickAvatar(*OpenSelection()); },
          // The account has one already.
          .passed = [] { return InState(GameManager::STATE_WORLD); },
      },
      {
          .name = "reach the world",
          .ready = [] { return InState(GameManager::STATE_WORLD); },
          .act =
              [] {
                // The avatar may still be null although the state is already the world, in which
                // case the line says none instead of an id.
                const Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar();
                return "in the world as avatar " + (avatar ? std::to_string(avatar->id) : std::string("none"));
              },
          .passed = nullptr,
      },
  };
}

// The title steps come first, and each can be skipped: a client with nothing to download or with
// rights confirmed earlier passes them as soon as a later screen or the lobby is reached.
HeadlessPlayer HeadlessPlayer::ClientRoad(const Account& account) {
  const std::string view = kDownloadView;
  const std::string rights = kAccessRights;
  std::vector<Step> steps{
      {
          .name = "accept the download",
          .ready = [view] { return Shown(view + "/objDownStartInfo"); },
          .act = [view] { return Tap(view + "/objDownStartInfo/btnDownLoad"); },
          // Nothing to fetch: the run goes on by itself.
          .passed = [rights] { return Shown(rights) || InState(GameManager::STATE_LOBBY); },
      },
      {
          .name = "confirm the access rights",
          .ready = [rights] { return Shown(rights); },
          .act = [rights] { return Tap(rights + "/btnConfirm"); },
          // Confirmed on an earlier start.
          .passed = [] { return InState(GameManager::STATE_LOBBY); },
      },
      {
          .name = "reach the lobby",
          .ready = [] { return LobbyShown(); },
          .act = [] { return std::string("the lobby page is shown"); },
          .passed = nullptr,
      },
  };
  // The order of these lists matters, since Tick never goes back and a list starts wherever the
  // one before it left the client and the account. When adding or moving one, check what it
  // expects to find open, owned or nearby.
  for (Step& step : WorldRoad(account)) steps.push_back(std::move(step));
  for (Step& step : SettingsSteps()) steps.push_back(std::move(step));
  for (Step& step : WorldSteps()) steps.push_back(std::move(step));
  for (Step& step : QuestSteps()) steps.push_back(std::move(step));
  for (Step& step : QuestBookSteps()) steps.push_back(std::move(step));
  for (Step& step : CameraSteps()) steps.push_back(std::move(step));
  for (Step& step : FishingSteps()) steps.push_back(std::move(step));
  for (Step& step : SynthesisSteps()) steps.push_back(std::move(step));
  for (Step& step : FriendSteps()) steps.push_back(std::move(step));
  for (Step& step : TownSteps()) steps.push_back(std::move(step));
  for (Step& step : MailSteps()) steps.push_back(std::move(step));
  for (Step& step : EconomySteps()) steps.push_back(std::move(step));
  for (Step& step : EBikeSteps()) steps.push_back(std::move(step));
  for (Step& step : LuckyBoxSteps()) steps.push_back(std::move(step));
  for (Step& step : EventQuestSteps()) steps.push_back(std::move(step));
  for (Step& step : IdCardSteps()) steps.push_back(std::move(step));
  for (Step& step : HomeSteps()) steps.push_back(std::move(step));
  for (Step& step : BlessSteps()) steps.push_back(std::move(step));
  for (Step& step : FisheryCentreSteps()) steps.push_back(std::move(step));
  // The refused seat must come before ContestSteps, which gets the ticket; ContestHoleSteps then
  // needs that ticket to play at the same hole.
  for (Step& step : ContestHoleRefusedSteps()) steps.push_back(std::move(step));
  for (Step& step : ContestSteps()) steps.push_back(std::move(step));
  for (Step& step : ContestHoleSteps()) steps.push_back(std::move(step));
  for (Step& step : BankSteps()) steps.push_back(std::move(step));
  for (Step& step : BankQuestManSteps()) steps.push_back(std::move(step));
  for (Step& step : PickUpSteps()) steps.push_back(std::move(step));
  for (Step& step : DumpSiteSteps()) steps.push_back(std::move(step));
  for (Step& step : FriendRequestSteps()) steps.push_back(std::move(step));
  for (Step& step : MailCertificationSteps()) steps.push_back(std::move(step));
  // The account is gone after this one.
  for (Step& step : WithdrawalSteps(account)) steps.push_back(std::move(step));
  return HeadlessPlayer(std::move(steps));
}

// Handles at most one step per call, so a finished step's effects get at least until the next
// frame before the following step is examined. The order of the checks is part of the behaviour:
// boxes first, then passed, then ready, then misses and patience.
void HeadlessPlayer::Tick() {
  if (done()) return;
  if (!listening_) {
    // Set before the patcher is looked up, so subscribing is tried just once; the patcher has to
    // exist by the first Tick for its reports to be printed.
    listening_ = true;
    // Read back on the next frame, once the download view has shown the report.
    if (Data::AssetbundleMgr* patcher = Data::AssetbundleMgr::Instance()) {
      // The callback keeps this pointer, so from the first Tick on the player must stay at the
      // same address and live as long as the patcher may report. Subscribing here rather than in
      // the constructor lets the player be moved or returned by value beforehand.
      patcher->Event_OnDownState.Add([this](std::int32_t kind, std::int32_t, std::int64_t, float) {
        if (kind != 2) reports_.push_back(kind);
      });
    }
  }
  // The queue is emptied before the reports are printed, so each is said once and one that arrives
  // meanwhile waits for the next frame.
  for (const std::int32_t kind : std::exchange(reports_, {})) SayDownload(kind);
  Step& step = steps_[next_];
  // Checked before the step itself, so a box ends the run even when the step could act. A step
  // with an empty box field tolerates no box; one that names a message tolerates exactly that
  // text.
  if (const std::string box = OpenBoxText(); !box.empty() && box != step.box) {
    Say("an error box opened: " + box);
    failed_ = true;
    return;
  }
  // Asked before ready and regardless of the loading cover, so a step the client has already gone
  // past is never acted on. With an avatar already chosen, for example, the client is in the world
  // and the picking step is skipped.
  if (step.passed && step.passed()) {
    Say(step.name + ": not needed");
  } else if (!road::LoadingCoverUp() && step.ready()) {
    // A player waits for the loading cover to go before touching anything.
    Say(step.name + ": " + (step.act ? step.act() : std::string("done")));
    // A tap that no finger could make fails its step.
    if (const auto miss = road::TakeMiss()) {
      Say(step.name + ": gave up, " + *miss);
      failed_ = true;
      return;
    }
  } else if (const auto miss = road::TakeMiss()) {
    // A miss can also be on record when the step did not act this frame. Taking it here ends the
    // run at once with its reason, instead of after the full wait.
    Say(step.name + ": gave up, " + *miss);
    failed_ = true;
    return;
  } else if (++waited_ > kPatienceFrames) {
    // Reached on the 3601st frame spent on one step: waited_ counts 1 to 3600 without giving up,
    // and frames under the loading cover count too.
    Say(step.name + ": gave up waiting (" + WhereTheClientIs() + ")");
    failed_ = true;
    return;
  } else {
    return;
  }
  // Only a step that was skipped or acted without a miss gets here; the wait starts again from
  // zero, so patience is per step and not for the whole run.
  ++next_;
  waited_ = 0;
}

}  // namespace zarvo::vrell::app
