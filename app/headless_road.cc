#include "app/headless_road.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_screen.h"
#include "src/core/game_state_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root_popup.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::app::road {

using GameManager::GameStateMgr;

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

// The message of the first open error box, if any.
std::string OpenBoxText() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const auto* box = root && root->uiRootPopup() ? root->uiRootPopup()->GetOpenPop() : nullptr;
  if (box == nullptr) return {};
  const engine::Transform* message = box->transform().Find("txtMessage");
  const auto* text = message ? message->gameObject().GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string("(an empty box)");
}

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

namespace {

bool Inside(const engine::Vector2& screen) {
  return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(engine::Screen::width()) &&
         screen.y < static_cast<float>(engine::Screen::height());
}

// The ground point shows on the screen.
bool OnTheScreen(const engine::Vector3& ground) {
  const auto screen = GroundOnScreen(ground);
  return screen && Inside(*screen);
}

}  // namespace

bool GroundTappable(const engine::Vector3& to, std::optional<engine::Vector3>& camera_was) {
  const auto screen = GroundOnScreen(to);
  if (!screen) return false;
  const engine::Vector3 camera = engine::Camera::main()->transform().position();
  const bool still = camera_was && engine::Vector3::Distance(*camera_was, camera) < 1e-5f;
  camera_was = camera;
  return still && Inside(*screen) && engine::ui::EventSystem::current().Raycast(*screen) == nullptr &&
         !net::NetProtocolMgr::Instance().Mute;
}

std::string TapGround(const engine::Vector3& to) {
  const auto screen = GroundOnScreen(to);
  if (!screen) return "no ground on the screen";
  engine::ui::TouchScreen::Down(0, *screen);
  engine::ui::TouchScreen::Up(0, *screen);
  return Util::StringFormat::Format("tapped the ground at ({0:0}, {1:0}) on the screen, toward ", screen->x,
                                    screen->y) +
         Where(to);
}

bool Standing() { return Me() != nullptr && Me()->GetState() != Shared::ACTOR_STATE::MOVE; }

bool ArrivedAt(const engine::Vector3& at) {
  return Me() != nullptr && engine::Vector3::Distance(Me()->curr_pos, at) < 0.01f &&
         Me()->GetState() != Shared::ACTOR_STATE::MOVE;
}

std::int64_t Holding(std::uint32_t item_id) {
  const auto& items = Player::PlayerData::Instance().items;
  const auto held = items.find(item_id);
  return held == items.end() ? 0 : held->second.count;
}

bool IconFor(World::CollFormType kind, std::int64_t form_id) {
  engine::GameObject* shown = Find(kTargetIcon);
  const auto* icon = shown ? shown->GetComponent<Ui::Game_Hud_ItemTarget>() : nullptr;
  return icon != nullptr && shown->activeInHierarchy() && icon->_recData.param_6 == static_cast<std::int64_t>(kind) &&
         icon->_recData.param_2 == form_id;
}

bool WalkInto(const World::WorldTemplates::FieldTrigger& spot, std::optional<engine::Vector3>& camera_was) {
  // The longest leg, halved while its end lies off the screen (the view
  // shows little of the ground between the camera and the avatar).
  constexpr float kLongest = 3.0f;
  constexpr float kShortest = 0.5f;
  if (!Standing()) return false;
  if (IconFor(spot.kind, spot.form_id)) return true;
  engine::Vector3 way = engine::Vector3(spot.x, 0, spot.z) - Me()->curr_pos;
  way.y = 0;
  const float whole = way.magnitude();
  if (whole < 1e-3f) return false;
  const auto along = [&](float length) { return Me()->curr_pos + way * (length / whole); };
  float length = std::min(whole, kLongest);
  while (length / 2 >= kShortest && !OnTheScreen(along(length))) length /= 2;
  if (GroundTappable(along(length), camera_was)) TapGround(along(length));
  return false;
}

HeadlessPlayer::Step WalkIntoStep(std::string name, const World::WorldTemplates::FieldTrigger& (*spot)()) {
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  return {
      .name = std::move(name),
      .ready = [spot, camera_was] { return WalkInto(spot(), *camera_was); },
      .act = [] { return "at " + Where(Me()->curr_pos) + ", " + Tap(std::string(kTargetIcon) + "/_btnAction"); },
      .passed = nullptr,
  };
}

}  // namespace zarvo::vrell::app::road
