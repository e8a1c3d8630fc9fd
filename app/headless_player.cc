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
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_screen.h"
#include "src/core/command_mgr.h"
#include "src/core/command_mgr.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/login/game_state_lobby.h"
#include "src/login/ui_character_item.h"
#include "src/login/ui_character_select_main.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/ui/ui_type.h"
#include "src/town/game_town.h"
#include "src/world/coll_form_type.h"
#include "src/webview/canvas_web_view.h"
#include "src/world/camera_control.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud.h"
#include "platform/engine/engine.h"
#include "src/core/command_mgr.h"
#include "src/data/game_datas.h"
#include "src/quest/quest_man_manager.h"
#include "src/quest/ui_dialog.h"
#include "src/world/actor_form.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/world_actor_client.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::app {

namespace {

using GameManager::GameStateMgr;

constexpr const char* kDownloadView = "objStateTitle/WebViewAssetBundleUi";
constexpr const char* kAccessRights = "objStateTitle/UIAccessRights";
constexpr const char* kSelection = "Character_Select";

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

bool SignedIn() { return Player::PlayerData::Instance().IsLoginOn; }

GameManager::GameStateLobby* Lobby() {
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateLobby.get();
  return root ? root->GetComponent<GameManager::GameStateLobby>() : nullptr;
}

// The lobby has checked for a stored session and found none, or dropped the
// one the server no longer knows: the page's own sign-in is up to the player.
bool LobbyAwaitsSignIn() {
  using enum GameManager::GameStateLobbyState;
  const GameManager::GameStateLobby* lobby = Lobby();
  if (!LobbyShown() || lobby == nullptr) return false;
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
  auto* page = canvas ? dynamic_cast<device::HeadlessWebView*>(canvas->webView()) : nullptr;
  if (page == nullptr) return false;
  page->PostPageMessage(name + "://?" + body.dump());
  return true;
}

// The avatar selection while it is open.
Ui::UiCharacterSelectMain* OpenSelection() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  auto* screen = root ? root->UiGet<Ui::UiCharacterSelectMain>(Common::Ui_Type::Ui_CharacterSelect) : nullptr;
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

// Taps the first normal avatar of the list, then the confirm button.
std::string PickAvatar(Ui::UiCharacterSelectMain& screen) {
  if (screen.normalRows().empty() || !screen.normalRows().front()) return "no avatar to pick";
  const std::uint32_t avatar_id = screen.normalRows().front()->data()->avatar_id;
  const std::string row = std::string(kSelection) + "/objScrollView/objContent/Raw_" + std::to_string(avatar_id);
  const std::string tapped = Tap(row + "/btnSelect");
  return tapped + ", " + Tap(std::string(kSelection) + "/btnConfirmSelect") + ": avatar " + std::to_string(avatar_id);
}

// Where the client stands, for a step that gave up.
std::string Where() {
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
constexpr const char* kMailBox = "uiParentTop/UI_MailBox_new";
constexpr const char* kRewardPopup = "uiParentPopup/UI_Reward_Popup_2";

std::string Where(const engine::Vector3& at) {
  return Util::StringFormat::Format("({0:0.##}, {1:0.##}, {2:0.##})", at.x, at.y, at.z);
}

// The local player's actor, once the world hub has shown it.
const World::WorldActorClient* Me() {
  if (!InState(GameManager::STATE_WORLD) || !GameManager::WorldActorMgr::Exists()) return nullptr;
  return GameManager::WorldActorMgr::Instance().world_user_actor;
}

// Where the world camera shows a ground point, while there is a camera and
// the own avatar.
std::optional<engine::Vector2> GroundOnScreen(const engine::Vector3& ground) {
  const engine::Camera* camera = engine::Camera::main();
  if (Me() == nullptr || camera == nullptr) return std::nullopt;
  const engine::Vector3 point = camera->WorldToScreenPoint(ground);
  return engine::Vector2(point.x, point.y);
}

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
          // Once the ground shows there, uncovered by any screen, and the
          // hub takes a walk (it refuses one while a reply is awaited).
          // The view must have come to rest, or the tap lands elsewhere.
          .ready = [camera_was] {
            const auto screen = GroundOnScreen(Me() ? Me()->curr_pos + kWalk : engine::Vector3());
            if (!screen) return false;
            const engine::Vector3 camera = engine::Camera::main()->transform().position();
            const bool still = *camera_was && engine::Vector3::Distance(**camera_was, camera) < 1e-5f;
            *camera_was = camera;
            return still && engine::ui::EventSystem::current().Raycast(*screen) == nullptr &&
                   !net::NetProtocolMgr::Instance().Mute;
          },
          .act = [target] {
            // A tap on the ground a few steps away, where the screen shows it.
            *target = Me()->curr_pos + kWalk;
            const engine::Vector2 screen = *GroundOnScreen(*target);
            engine::ui::TouchScreen::Down(0, screen);
            engine::ui::TouchScreen::Up(0, screen);
            return Util::StringFormat::Format("tapped the ground at ({0:0}, {1:0}) on the screen, toward ", screen.x,
                                              screen.y) +
                   Where(*target);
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

namespace {

const World::CameraControl* WorldCamera() {
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateWorld.get();
  const auto* world = root ? root->GetComponent<GameManager::GameStateWorld>() : nullptr;
  return world ? world->cam_ctrl.get() : nullptr;
}

// Where the photo-mode screen sits, once it is built.
std::string PhotoModePath() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const Ui::UiBase* screen = root ? root->UiGet(Common::Ui_Type::UI_PhotoMode) : nullptr;
  return screen ? screen->transform().Path() : std::string("UI_PhotoMode");
}

std::string CameraMode() {
  const World::CameraControl* camera = WorldCamera();
  if (camera == nullptr) return "no camera";
  return camera->isControlOn() ? "the automatic camera" : "the manual camera";
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::CameraSteps() {
  const std::string hud = kHud;
  const std::string box = "uiParentPopup/Ui_PopupLayerBack";
  return {
      {
          .name = "switch the camera",
          .ready = [hud] { return Shown(hud + "/zoom_Toggle") && WorldCamera() != nullptr; },
          .act =
              [hud] {
                const std::string there = Tap(hud + "/zoom_Toggle") + ": " + CameraMode();
                return there + ", " + Tap(hud + "/zoom_Toggle") + ": " + CameraMode();
              },
          .passed = nullptr,
      },
      {
          .name = "zoom out",
          .ready = [] { return Ui::Game_Hud::inst && Ui::Game_Hud::inst->_sliderZoom; },
          .act =
              [] {
                Ui::Game_Hud::inst->_sliderZoom->set_value(1);
                return Util::StringFormat::Format("the zoom slider at {0:0.##}", Ui::Game_Hud::inst->_sliderZoom->value());
              },
          .passed = nullptr,
      },
      {
          .name = "open photo mode",
          .ready = [hud] { return Shown(hud + "/btn_PhotoMode"); },
          .act = [hud] {
            const std::string tapped = Tap(hud + "/btn_PhotoMode");
            return tapped + (Shown(PhotoModePath()) && !Shown(hud) ? ": the HUD is hidden" : ": no photo mode");
          },
          .passed = nullptr,
      },
      {
          .name = "leave photo mode",
          .ready = [] { return Shown(PhotoModePath() + "/btnClose"); },
          .act =
              [hud, box] {
                Tap(PhotoModePath() + "/btnClose");
                const std::string asked = TextAt(box + "/txtMessage");
                const std::string answered = Tap(box + "/btnSingle");
                return "asked \"" + asked + "\", " + answered + (Shown(hud) ? ": the HUD is back" : ": no HUD");
              },
          .passed = nullptr,
      },
  };
}

namespace {

// The dev world's fishing spot and its hole, as the spot's trigger reports them.
constexpr std::int64_t kFishingSpot = 2201;
constexpr std::int64_t kFishingHole = 22;
constexpr const char* kTargetIcon = "uiTargetItem/Item_TargetOn";

Ui::Common::UIFishingHole* Hole() {
  auto* hole = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Common::UIFishingHole>(Common::Ui_Type::UI_FishingHole)
                                : nullptr;
  return hole && hole->gameObject().activeInHierarchy() ? hole : nullptr;
}

std::string HolePart(const std::string& part) { return Hole() ? Hole()->transform().Path() + "/" + part : part; }

engine::GameObject* EffectPopup() {
  auto* effect = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_Effect_Popup) : nullptr;
  return effect && effect->gameObject().activeInHierarchy() ? &effect->gameObject() : nullptr;
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FishingSteps() {
  // What each fish panel showed: old point, gain.
  auto panels = std::make_shared<std::vector<std::string>>();
  const std::string hud = kHud;
  return {
      {
          .name = "walk onto the fishing spot",
          .ready = [hud] { return Shown(hud) && Me() != nullptr; },
          .act = [] {
            // What the avatar's trigger reports when it enters the spot.
            brenn::system::CommandInfo cmd;
            cmd.command_type = brenn::system::CMD_EVENTOBJ_TARGET_ON;
            cmd.param_1 = kFishingSpot;
            cmd.param_2 = kFishingHole;
            cmd.param_6 = static_cast<std::int64_t>(World::CollFormType::Fishing_Spot);
            brenn::system::CommandMgr::Instance().Invoke(cmd);
            return std::string(Shown(kTargetIcon) ? "the spot's icon shows" : "no icon");
          },
          .passed = nullptr,
      },
      {
          .name = "tap the spot's icon",
          .ready = [] { return Shown(kTargetIcon); },
          .act = [] { return Tap(std::string(kTargetIcon) + "/_btnAction"); },
          .passed = nullptr,
      },
      {
          .name = "sit at the hole",
          .ready = [] { return Hole() && Hole()->phase() == Ui::Common::UIFishingHole::FishingHolePhase::UI_Hole; },
          .act = [] {
            return TextAt(HolePart("_txt_Title")) + ", games today " + TextAt(HolePart("_obj_FishingHole/_txt_remain_Fishing")) +
                   ", common hooks " + TextAt(HolePart("_obj_FishingHole/_txt_CommonHook_Have"));
          },
          .passed = nullptr,
      },
      {
          .name = "choose the common hook",
          .ready = [] { return Hole() != nullptr; },
          .act = [] {
            const std::string chosen = Tap(HolePart("_obj_FishingHole/_btn_CommonHook"));
            return chosen + ", " + Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
          },
          .passed = nullptr,
      },
      {
          .name = "tap every ring in its window",
          .ready = [] {
            Ui::Common::UIFishingHole* hole = Hole();
            if (hole == nullptr || hole->phase() != Ui::Common::UIFishingHole::FishingHolePhase::UI_Fishing) return false;
            if (hole->RingInWindow()) Tap(HolePart("_obj_Fishing/_obj_RingPanel/_btn_Hit"));
            return Shown(HolePart("_obj_Fishing/_obj_WaitPanel"));
          },
          .act = [] {
            return "the cursor ran its line, " + std::to_string(Hole()->success_count()) + " rings caught";
          },
          .passed = nullptr,
      },
      {
          .name = "hear the game's end",
          .ready = [] { return Hole() && Hole()->ResultReceived(); },
          .act = [] {
            const std::string tapped = Tap(HolePart("_obj_Fishing/_obj_WaitPanel/_btn_WaitPanel"));
            return tapped + ", " + TextAt(HolePart("_obj_ResultPanel/_txt_Result_Suc_Cnt")) + " fish caught";
          },
          .passed = nullptr,
      },
      {
          .name = "see each fish",
          .ready = [panels] {
            if (engine::GameObject* effect = EffectPopup()) {
              const std::string at = effect->transform().Path() + "/obj_FishResult_Content";
              if (Shown(at)) {
                panels->push_back(TextAt(at + "/txt_FishStat_Old") + " +" + TextAt(at + "/txt_FishStat_Get"));
              }
              Tap(effect->transform().Path() + "/btn_Confirm");
              return false;
            }
            if (Hole() != nullptr && Shown(HolePart("_obj_ResultPanel"))) Tap(HolePart("_obj_ResultPanel/_btn_Finish"));
            return Hole() == nullptr;
          },
          .act = [panels] {
            std::string caught;
            for (const auto& [id, item] : Player::PlayerData::Instance().items) {
              if (id >= 20001 && id < 20100 && item.count > 0) {
                caught += (caught.empty() ? "" : ", ") + std::to_string(item.count) + " of fish " + std::to_string(id);
              }
            }
            std::string shown;
            for (const std::string& panel : *panels) shown += (shown.empty() ? "" : "; ") + panel;
            return "the catch: " + (caught.empty() ? std::string("nothing") : caught) + " (panels " + shown + ")";
          },
          .passed = nullptr,
      },
  };
}

// The mailbox from the HUD: open it, take every gift at once, confirm the
// reward pop-up and close it again.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::MailSteps() {
  const std::string hud = kHud;
  const std::string box = kMailBox;
  const std::string reward = kRewardPopup;
  // Nothing waits on the world hub: a request sent now is not refused.
  const auto idle = [] { return !net::NetProtocolMgr::Instance().Mute; };
  const auto mails = [] {
    const auto& list = Player::PlayerData::Instance().mail_list;
    const auto taken = std::ranges::count_if(list, [](const Shared::MailList_Data& m) { return m.is_receive != 0; });
    return std::to_string(list.size()) + " mails, " + std::to_string(taken) + " taken";
  };
  return {
      {
          .name = "open the mailbox",
          .ready = [hud, idle] { return Shown(hud) && idle(); },
          .act = [hud, box, mails] {
            const std::string tapped = Tap(hud + "/btn_MailBox");
            return tapped + ": " + (Shown(box) ? mails() : std::string("no mailbox"));
          },
          .passed = nullptr,
      },
      {
          .name = "receive all",
          .ready = [box, idle] { return Shown(box) && idle(); },
          .act = [box] { return Tap(box + "/_btn_GetAll"); },
          .passed = nullptr,
      },
      {
          .name = "take the gifts",
          .ready = [reward] { return Shown(reward); },
          .act = [reward, mails] {
            const auto& player = Player::PlayerData::Instance();
            const auto qel = player.goods.find(Player::PlayerData::kQel);
            const std::string said = "the reward pop-up shows \"" + TextAt(reward + "/txt_Title") + "\", " + mails() +
                                     ", Qel " + std::to_string(qel == player.goods.end() ? 0 : qel->second.count);
            return said + ", " + Tap(reward + "/btn_Confirm");
          },
          .passed = nullptr,
      },
      {
          .name = "close the mailbox",
          .ready = [box] { return Shown(box); },
          .act = [box] { return Tap(box + "/_btn_Close"); },
          .passed = nullptr,
      },
  };
}

std::vector<HeadlessPlayer::Step> HeadlessPlayer::TownSteps() {
  const std::string hud = kHud;
  const std::string picker = "uiParentTop/Ui_Quest_Map_Select_new";
  const std::string town = "uiParentTop/UI_Town_new";
  const auto mapShown = [town] {
    return Ui::Game_Town::inst && Shown(town) && Ui::Game_Town::inst->transform().Find("TownMap") &&
           Ui::Game_Town::inst->transform().Find("TownMap")->gameObject().activeSelf();
  };
  return {
      {
          .name = "open the town picker",
          .ready = [hud] { return Shown(hud); },
          .act = [hud, picker] {
            Tap(hud + "/btn_SelectTown");
            if (!Shown(picker)) return std::string("no picker");
            return "towns A " + TextAt(picker + "/Town_A/txtPopulation") + ", B " +
                   TextAt(picker + "/Town_B/txtPopulation") + ", E " + TextAt(picker + "/Town_E/txtPopulation");
          },
          .passed = nullptr,
      },
      {
          .name = "enter town A",
          .ready = [picker] { return Shown(picker); },
          .act = [picker] { return Tap(picker + "/Town_A"); },
          .passed = nullptr,
      },
      {
          .name = "look at the area",
          .ready = mapShown,
          .act = [town] {
            return TextAt(town + "/_txt_Town_Name") + ", residents " + TextAt(town + "/_txt_Town_Capacity");
          },
          .passed = nullptr,
      },
      {
          .name = "look at a parcel",
          .ready = mapShown,
          .act = [town] {
            // The parcel a tap on cell (1, 1) opens.
            Ui::Game_Town::inst->ShowTileInfo(1, 1);
            const std::string panel = town + "/_Information_Group";
            if (!Shown(panel)) return std::string("no parcel panel");
            return TextAt(panel + "/_txt_HomeInfo_Title") + " " + TextAt(panel + "/_txt_HomeInfo_Coordinate");
          },
          .passed = nullptr,
      },
      {
          .name = "go back to the world",
          .ready = [town] { return Shown(town); },
          .act = [town] { return Tap(town + "/_btn_World"); },
          .passed = nullptr,
      },
      {
          .name = "back in the world",
          .ready = [hud, mapShown] { return Shown(hud) && !mapShown(); },
          .act = [] { return std::string("the world HUD is back"); },
          .passed = nullptr,
      },
  };
}

namespace {

// The quest-man whose ordinary quest the player takes.
constexpr std::int64_t kQuestMan = 2;

// The trigger volume of that quest-man's figure in the world.
const World::CollisionModelBase* QuestManVolume() {
  if (!GameManager::WorldActorMgr::Exists()) return nullptr;
  for (const auto& [key, pawn] : GameManager::WorldActorMgr::Instance().dic_questman) {
    const auto* actor = dynamic_cast<const World::WorldActorClient*>(pawn->world_actor.get());
    if (actor == nullptr || !actor->actor_form || !actor->actor_form->collsion_model) continue;
    if (actor->actor_form->collsion_model->form_id == kQuestMan) return actor->actor_form->collsion_model.get();
  }
  return nullptr;
}

Ui::Common::UIDialog* OpenDialog() {
  auto* dialog = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog) : nullptr;
  return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
}

// The HUD's row of the quest-man's quest: its title, progress and state.
std::string QuestRow() {
  if (!Ui::Game_Hud::inst) return {};
  for (const auto& row : Ui::Game_Hud::inst->HUDQuests) {
    if (row && row->IsShown() && row->current_Quest_Man && row->current_Quest_Man->qman_no == kQuestMan) {
      return row->_txt_Title->text() + " " + row->_txt_Num->text() + " " + row->_txt_State->text();
    }
  }
  return {};
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::QuestSteps() {
  return {
      {
          .name = "walk up to a quest-man",
          .ready = [] { return QuestManVolume() != nullptr && !net::NetProtocolMgr::Instance().Mute; },
          .act = [] {
            // What the avatar's contact with the figure's volume raises: the talk icon.
            const World::CollisionModelBase* volume = QuestManVolume();
            brenn::system::CommandInfo near;
            near.command_type = brenn::system::CommandType::CMD_EVENTOBJ_TARGET_ON;
            near.param_2 = volume->form_id;
            near.param_6 = static_cast<std::int64_t>(volume->coll_form_type);
            brenn::system::CommandMgr::Instance().Invoke(near);
            auto* icon = engine::Engine::Current().FindObjectOfType<Ui::Game_Hud_ItemTarget>();
            if (icon == nullptr) return std::string("no talk icon");
            icon->_btnAction->onClick.Invoke();
            return "tapped the talk icon of quest-man " + std::to_string(volume->form_id);
          },
          .passed = nullptr,
      },
      {
          .name = "read the dialogue",
          .ready = [] { return OpenDialog() != nullptr; },
          .act = [] {
            std::string said;
            for (int page = 0; page < 10 && OpenDialog() != nullptr; ++page) {
              said += (said.empty() ? "\"" : " / \"") + OpenDialog()->text_dialog + "\"";
              OpenDialog()->OnClickDialog();
            }
            // The offer follows the last page; its button takes the quest.
            const std::string offer = OpenBoxText();
            if (offer.empty()) return said + ", and no offer";
            Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
            return said + ", then the offer \"" + offer + "\": accepted";
          },
          .passed = nullptr,
      },
      {
          .name = "see the quest on the HUD",
          .ready = [] { return !QuestRow().empty(); },
          .act = [] { return "the HUD shows \"" + QuestRow() + "\""; },
          .passed = nullptr,
      },
  };
}

namespace {

// The building the square's e-bike spot stands for.
constexpr std::uint32_t kEBikeBuilding = 43;
// A tap every few frames: a player's pace, not the frame rate's.
constexpr int kFramesPerTap = 6;

template <class Screen>
Screen* OpenScreen(Common::Ui_Type type) {
  if (!Ui::UiRoot::inst) return nullptr;
  auto* screen = Ui::UiRoot::inst->UiGet<Screen>(type);
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

// What a rider does in one frame: pedals at its pace, hits a charge bar while
// its target is in the window and touches the character in reach.
void Pedal(Ui::UiBike& ride, int& frame) {
  Ui::UiBikeUi& overlay = *ride._uiBike;
  const std::string at = overlay.transform().Path();
  if (overlay._uiAniEventChargeBar && overlay._uiAniEventChargeBar->gameObject().activeSelf() &&
      overlay._uiTargetReact) {
    const float width = overlay._uiTargetReact->sizeDelta().x;
    if (width >= Ui::UiBikeUi::kChargeMinWidth + 5 && width <= Ui::UiBikeUi::kChargeMaxWidth - 5) {
      engine::ui::EventSystem::current().Click(at + "/ChargeBar/_btnCharge");
    }
  }
  // A finger on the character in reach, where the ride's camera shows it.
  if (ride._uiBikeObject && ride._uiBikeObject->IsDistanceCheck() && ride._uiBikeObject->_objCharacter &&
      ride.GetGameCam() != nullptr) {
    const engine::Vector3 seen =
        ride.GetGameCam()->WorldToScreenPoint(ride._uiBikeObject->_objCharacter->transform().position());
    engine::ui::TouchScreen::Down(0, {seen.x, seen.y});
    engine::ui::TouchScreen::Up(0, {seen.x, seen.y});
  }
  if (++frame % kFramesPerTap == 0) engine::ui::EventSystem::current().Click(at + "/_btnTouch");
}

}  // namespace

// After the world steps: the square's e-bike spot, its ready pop-up, one ride
// of taps, charge bars and a roadside character, and the score.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::EBikeSteps() {
  const std::string hud = kHud;
  auto frame = std::make_shared<int>(0);
  return {
      {
          .name = "tap the e-bike spot",
          .ready = [hud] { return Shown(hud) && !net::NetProtocolMgr::Instance().Mute; },
          .act = [] {
            const auto& registry = Table::TableMgr::Instance().game_table_mgr;
            const auto spots = registry ? registry->Get<Table::EBike_SpotTable>() : nullptr;
            if (!spots || spots->List().empty()) return std::string("no e-bike spot in the tables");
            brenn::system::CommandInfo cmd;
            cmd.command_type = brenn::system::CommandType::CMD_EVENTOBJ_TRIGGEROFF;
            cmd.param_1 = spots->List().front().id;
            cmd.param_2 = kEBikeBuilding;
            cmd.param_6 = static_cast<std::int64_t>(World::CollFormType::EBike_Spot);
            brenn::system::CommandMgr::Instance().Invoke(cmd);
            return "asked to ride at spot " + std::to_string(cmd.param_1);
          },
          .passed = nullptr,
      },
      {
          .name = "start the ride",
          .ready = [] { return OpenScreen<Ui::UiBikeReady>(Common::Ui_Type::Ui_BikeGameReady) != nullptr; },
          .act = [] {
            auto* ready = OpenScreen<Ui::UiBikeReady>(Common::Ui_Type::Ui_BikeGameReady);
            const std::string left = ready->_txtInfoCount ? ready->_txtInfoCount->text() : std::string("?");
            return "rides left " + left + ", " + Tap(ready->transform().Path() + "/_btnGameStart");
          },
          .passed = nullptr,
      },
      {
          .name = "ride",
          .ready = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            return ride != nullptr && ride->_isGameIng;
          },
          .act = [] { return std::string("the ready-go is over"); },
          .passed = nullptr,
      },
      {
          .name = "pedal to the end",
          .ready = [frame] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            if (ride == nullptr) return false;
            if (ride->_isGameIng) Pedal(*ride, *frame);
            return ride->_uiBike->_objResult && ride->_uiBike->_objResult->activeSelf();
          },
          .act = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            const Ui::UiBikeUi& overlay = *ride->_uiBike;
            return "scored " + overlay._txtPoint->text() + " (" + std::to_string(ride->cur_charge) + " charges, " +
                   std::to_string(ride->cur_char) + " characters), paid " + overlay._txtMoney->text() + " Rocks";
          },
          .passed = nullptr,
      },
      {
          .name = "leave the ride",
          .ready = [] { return OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame) != nullptr; },
          .act = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            const std::string tapped = Tap(ride->_uiBike->transform().Path() + "/Result/_btnResultExit");
            return tapped + ", the shared e-bike score is " +
                   std::to_string(Player::PlayerData::Instance().bikeGameTotalScore);
          },
          .passed = nullptr,
      },
  };
}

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
                const Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar();
                return "in the world as avatar " + (avatar ? std::to_string(avatar->id) : std::string("none"));
              },
          .passed = nullptr,
      },
  };
}

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FriendSteps() {
  const std::string hud = kHud;
  const std::string screen = "uiParentTop/UI_Friend";
  return {
      {
          .name = "open the friend screen",
          .ready = [hud] { return Shown(hud + "/btn_Friend"); },
          .act = [hud] { return Tap(hud + "/btn_Friend"); },
          .passed = nullptr,
      },
      {
          .name = "list the friends",
          .ready = [screen] { return Shown(screen + "/obj_Friend_List") && Shown(screen + "/obj_Count"); },
          .act =
              [screen] {
                const auto& friends = Player::PlayerData::Instance().friend_list;
                std::string listed = TextAt(screen + "/obj_Count/txt_Count_Num");
                if (friends) {
                  for (const Shared::Friend_Info& info : *friends) listed += ", " + info.nick.value_or("?");
                }
                return listed;
              },
          .passed = nullptr,
      },
  };
}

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
  for (Step& step : WorldRoad(account)) steps.push_back(std::move(step));
  for (Step& step : WorldSteps()) steps.push_back(std::move(step));
  for (Step& step : QuestSteps()) steps.push_back(std::move(step));
  for (Step& step : CameraSteps()) steps.push_back(std::move(step));
  for (Step& step : FishingSteps()) steps.push_back(std::move(step));
  for (Step& step : FriendSteps()) steps.push_back(std::move(step));
  for (Step& step : TownSteps()) steps.push_back(std::move(step));
  for (Step& step : MailSteps()) steps.push_back(std::move(step));
  for (Step& step : EBikeSteps()) steps.push_back(std::move(step));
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
    Say(step.name + ": gave up waiting (" + Where() + ")");
    failed_ = true;
    return;
  } else {
    return;
  }
  ++next_;
  waited_ = 0;
}

}  // namespace zarvo::vrell::app
