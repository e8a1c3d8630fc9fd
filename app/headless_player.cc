#include "app/headless_player.h"

#include <cstdio>
#include <memory>
#include <vector>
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
#include "platform/engine/vector3.h"
#include "platform/ui/input_field.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"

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

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kChatLine = "hello from the headless player";

std::string Where(const engine::Vector3& at) {
  return Util::StringFormat::Format("({0:0.##}, {1:0.##}, {2:0.##})", at.x, at.y, at.z);
}

// The local player's actor, once the world hub has shown it.
const World::WorldActorClient* Me() {
  if (!InState(GameManager::STATE_WORLD) || !GameManager::WorldActorMgr::Exists()) return nullptr;
  return GameManager::WorldActorMgr::Instance().world_user_actor;
}

}  // namespace

// A few steps in the world: a short walk, which moves the avatar only when
// the world hub tells it to, an emote and a chat line that comes back.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::WorldSteps() {
  // The corner the walk heads for, set when the walk starts.
  auto target = std::make_shared<engine::Vector3>();
  const std::string hud = kHud;
  return {
      {
          .name = "stand in the world",
          .ready = [] { return Me() != nullptr && Me()->GetState() != Shared::ACTOR_STATE::MOVE; },
          .act = [] {
            return "standing at " + Where(Me()->curr_pos) + " in area " +
                   std::to_string(Player::PlayerData::Instance().room_id);
          },
          .passed = nullptr,
      },
      {
          .name = "walk a few steps",
          .ready = [] { return Me() != nullptr; },
          .act = [target] {
            const engine::Vector3 from = Me()->curr_pos;
            const std::vector<engine::Vector3> corners{from, from + engine::Vector3(3, 0, 0),
                                                       from + engine::Vector3(3, 0, 3)};
            *target = corners.back();
            system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameManager::GameStateWorld>()->OnEvent(corners);
            return "asked the world hub to walk to " + Where(*target);
          },
          .passed = nullptr,
      },
      {
          .name = "arrive",
          .ready = [target] {
            return Me() != nullptr && engine::Vector3::Distance(Me()->curr_pos, *target) < 0.01f &&
                   Me()->GetState() != Shared::ACTOR_STATE::MOVE;
          },
          .act = [] { return "reached " + Where(Me()->curr_pos); },
          .passed = nullptr,
      },
      {
          .name = "wave",
          .ready = [hud] { return Shown(hud); },
          .act = [hud] {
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
            if (input == nullptr) return std::string("no chat input");
            input->ActivateInputField();
            input->TypeText(kChatLine);
            input->DeactivateInputField();
            return std::string("sent \"") + kChatLine + "\"";
          },
          .passed = nullptr,
      },
      {
          .name = "hear the line back",
          .ready = [] {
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

HeadlessPlayer HeadlessPlayer::ClientRoad() {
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
  for (Step& step : WorldSteps()) steps.push_back(std::move(step));
  return HeadlessPlayer(std::move(steps));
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
