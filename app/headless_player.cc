#include "app/headless_player.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/assetbundle_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"

namespace zarvo::vrell::app {

namespace {

using GameManager::GameStateMgr;

constexpr const char* kDownloadView = "objStateTitle/WebViewAssetBundleUi";
constexpr const char* kAccessRights = "objStateTitle/UIAccessRights";

void Say(const std::string& line) {
  std::printf("player: %s\n", line.c_str());
  std::fflush(stdout);
}

engine::GameObject* Find(std::string_view path) { return engine::GameObject::Find(path); }

bool Shown(std::string_view path) {
  const engine::GameObject* object = Find(path);
  return object != nullptr && object->activeInHierarchy();
}

std::string TextAt(std::string_view path) {
  const engine::GameObject* object = Find(path);
  const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string();
}

std::string Tap(const std::string& path) {
  return engine::ui::EventSystem::current().Click(path) ? "tapped " + path : "nothing to tap at " + path;
}

bool InState(GameManager::GameState state) {
  return GameStateMgr::Exists() && GameStateMgr::Instance().game_state == state;
}

// The lobby has shown its page and asked for nothing more.
bool LobbyShown() {
  if (!InState(GameManager::STATE_LOBBY)) return false;
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateLobby.get();
  const auto* lobby = root ? root->GetComponent<GameManager::GameStateLobby>() : nullptr;
  return lobby != nullptr && lobby->IsStartWeb && lobby->pendingState() == GameManager::GameStateLobbyState::none;
}

// The message of the first open error box, if any.
std::string OpenBoxText() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const auto* box = root && root->uiRootPopup() ? root->uiRootPopup()->GetOpenPop() : nullptr;
  if (box == nullptr) return {};
  const engine::Transform* message = box->transform().Find("txtMessage");
  const auto* text = message ? message->gameObject().GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string("(an empty box)");
}

// What the download view shows for one of the patcher's reports.
void SayDownload(std::int32_t kind) {
  const std::string view = kDownloadView;
  if (kind == 0) {
    Say("download offered: " + TextAt(view + "/objDownStartInfo/txtDownSizeInfo"));
  } else if (kind == 1) {
    Say("downloading " + TextAt(view + "/objDownLoadingInfo/objLoadCountText"));
  } else if (kind == 3) {
    Say(TextAt(view + "/objDownLoadingInfo/objLoadCountText") + " 100% " +
        TextAt(view + "/objDownLoadingInfo/txtDownSize"));
  }
}

}  // namespace

HeadlessPlayer HeadlessPlayer::ClientRoad() {
  const std::string view = kDownloadView;
  const std::string rights = kAccessRights;
  return HeadlessPlayer({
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
  });
}

void HeadlessPlayer::Tick() {
  if (done()) return;
  if (!listening_) {
    listening_ = true;
    // Read back on the next frame, once the download view has shown the report.
    if (Data::AssetbundleMgr* patcher = Data::AssetbundleMgr::Instance()) {
      patcher->Event_OnDownState.Add([this](std::int32_t kind, std::int32_t, std::int64_t, float) {
        if (kind != 2) reports_.push_back(kind);
      });
    }
  }
  for (const std::int32_t kind : std::exchange(reports_, {})) SayDownload(kind);
  if (const std::string box = OpenBoxText(); !box.empty()) {
    Say("an error box opened: " + box);
    failed_ = true;
    return;
  }
  Step& step = steps_[next_];
  if (step.passed && step.passed()) {
    Say(step.name + ": not needed");
  } else if (step.ready()) {
    Say(step.name + ": " + (step.act ? step.act() : std::string("done")));
  } else if (++waited_ > kPatienceFrames) {
    Say(step.name + ": gave up waiting");
    failed_ = true;
    return;
  } else {
    return;
  }
  ++next_;
  waited_ = 0;
}

}  // namespace zarvo::vrell::app
