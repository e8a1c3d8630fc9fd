#include "app/headless_road.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <utility>

#include "platform/engine/bounds.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/tilemap.h"
#include "platform/engine/vector_int.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_screen.h"
#include "src/core/game_state_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/town/game_town.h"
#include "src/town/game_town_tiles.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/actor_form.h"
#include "src/world/collision_model_base.h"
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

bool LoadingCoverUp() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const engine::GameObject* cover = root ? root->objLoading() : nullptr;
  return cover != nullptr && cover->activeInHierarchy();
}

std::string TextAt(std::string_view path) {
  const engine::GameObject* object = Find(path);
  const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string();
}

namespace {

std::optional<std::string>& Miss() {
  static std::optional<std::string> miss;
  return miss;
}

std::string Missed(std::string what) {
  Miss() = what;
  return what;
}

}  // namespace

std::string Tap(const std::string& path) {
  engine::GameObject* control = Find(path);
  if (control == nullptr) return Missed("cannot tap " + path + ": nothing there");
  return Tap(*control);
}

namespace {

// A finger's tap on the control; when the touch would not reach it, none is
// made and the miss, naming the control, the point and what took the touch,
// is kept.
bool Touched(engine::GameObject& control) {
  const engine::ui::TouchProbe probe = engine::ui::TouchScreen::Tap(control);
  if (probe.reaches()) return true;
  Missed(Util::StringFormat::Format("cannot tap {0} at ({1:0}, {2:0}): {3}", control.transform().Path(),
                                    probe.point.x, probe.point.y, probe.miss));
  return false;
}

}  // namespace

std::string Tap(engine::GameObject& control) {
  if (!Touched(control)) return *Miss();
  return "tapped " + control.transform().Path();
}

std::optional<std::string> TakeMiss() { return std::exchange(Miss(), std::nullopt); }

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

// The camera stands where it stood at the last look, which is kept.
bool AtRest(const engine::Camera& camera, std::optional<engine::Vector3>& camera_was) {
  const engine::Vector3 now = camera.transform().position();
  const bool still = camera_was && engine::Vector3::Distance(*camera_was, now) < 1e-5f;
  camera_was = now;
  return still;
}

// A point of the screen that a touch reaches: inside it, under no screen.
bool Uncovered(const engine::Vector2& screen) {
  return Inside(screen) && engine::ui::EventSystem::current().Raycast(screen) == nullptr;
}

// A finger put down and lifted at once at the screen point.
std::string TouchAt(const engine::Vector2& screen) {
  engine::ui::TouchScreen::Tap(screen);
  return Util::StringFormat::Format("({0:0}, {1:0}) on the screen", screen.x, screen.y);
}

std::string PointText(const engine::Vector2& screen) {
  return Util::StringFormat::Format("({0:0}, {1:0})", screen.x, screen.y);
}

// What the screen shows of the box between two opposite corners, in pixels:
// its centre and lesser side cut to the screen (the centre of the whole box
// and no width when none of it shows).
ScreenTarget ShownPart(const engine::Vector2& one, const engine::Vector2& other) {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const float xMin = std::max(std::min(one.x, other.x), 0.0f);
  const float xMax = std::min(std::max(one.x, other.x), width);
  const float yMin = std::max(std::min(one.y, other.y), 0.0f);
  const float yMax = std::min(std::max(one.y, other.y), height);
  if (xMax <= xMin || yMax <= yMin) return {.centre = (one + other) * 0.5f, .width = 0};
  return {.centre = engine::Vector2((xMin + xMax) / 2, (yMin + yMax) / 2),
          .width = std::min(xMax - xMin, yMax - yMin)};
}

// The miss of a touch on `what` where it shows narrower than a finger or a
// screen covers its centre; none when a finger lands on it surely.
std::optional<std::string> Untouchable(const std::string& what, const ScreenTarget& target) {
  const std::string at = "cannot touch " + what + " at " + PointText(target.centre);
  if (target.width < FingerWidth()) {
    return Util::StringFormat::Format("{0}: it shows {1:0.#} px wide, a finger needs {2:0}", at, target.width,
                                      FingerWidth());
  }
  if (const engine::GameObject* over = engine::ui::EventSystem::current().Raycast(target.centre)) {
    return at + ": " + over->transform().Path() + " covers it";
  }
  return std::nullopt;
}

// Why a finger at the screen point would not land on ground alone: a
// finger's width around it runs off the screen or under a screen; none when
// all of that is ground.
std::optional<std::string> OffTheGround(const engine::Vector2& at) {
  const float half = FingerWidth() / 2;
  const std::string around = Util::StringFormat::Format("a finger's width ({0:0} px) around it", FingerWidth());
  for (const engine::Vector2 offset : {engine::Vector2(0, 0), engine::Vector2(-half, 0), engine::Vector2(half, 0),
                                       engine::Vector2(0, -half), engine::Vector2(0, half)}) {
    const engine::Vector2 point = at + offset;
    if (!Inside(point)) return around + " runs off the screen";
    if (const engine::GameObject* over = engine::ui::EventSystem::current().Raycast(point)) {
      return around + " runs under " + over->transform().Path();
    }
  }
  return std::nullopt;
}

// The open town map's view while it takes touches.
const Ui::GameTownTiles* TownTiles() {
  const Ui::Game_Town* town = Ui::Game_Town::inst.get();
  const engine::Transform* tiles = town ? town->transform().Find("TownMap/TownTiles") : nullptr;
  const auto* view = tiles ? tiles->gameObject().GetComponent<Ui::GameTownTiles>() : nullptr;
  if (view == nullptr || !view->gameObject().activeInHierarchy() || !view->_isOnTileView || !view->_camera) {
    return nullptr;
  }
  return view;
}

}  // namespace

float FingerWidth() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const auto* canvas = root ? root->gameObject().GetComponent<engine::ui::Canvas>() : nullptr;
  return kFingerSize * (canvas ? canvas->scaleFactor() : 1.0f);
}

bool GroundTappable(const engine::Vector3& to, std::optional<engine::Vector3>& camera_was) {
  const auto screen = GroundOnScreen(to);
  if (!screen) return false;
  return AtRest(*engine::Camera::main(), camera_was) && Uncovered(*screen) && !net::NetProtocolMgr::Instance().Mute;
}

std::string TapGround(const engine::Vector3& to) {
  const auto screen = GroundOnScreen(to);
  if (!screen) return Missed("cannot tap the ground toward " + Where(to) + ": no view of it");
  if (const auto off = OffTheGround(*screen)) {
    return Missed("cannot tap the ground at " + PointText(*screen) + ", toward " + Where(to) + ": " + *off);
  }
  return "tapped the ground at " + TouchAt(*screen) + ", toward " + Where(to);
}

std::optional<ScreenTarget> ObjectOnScreen(const engine::GameObject& object) {
  const engine::Camera* camera = engine::Camera::main();
  const auto* collider = object.GetComponent<engine::Collider>();
  if (camera == nullptr || collider == nullptr || !collider->isActiveAndEnabled()) return std::nullopt;
  const engine::Bounds box = collider->bounds();
  std::optional<engine::Vector2> low;
  std::optional<engine::Vector2> high;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
    const engine::Vector3 at = camera->WorldToScreenPoint(box.center + engine::Vector3::Scale(box.extents, sign));
    if (at.z <= 0) return std::nullopt;
    const engine::Vector2 point(at.x, at.y);
    low = low ? engine::Vector2::Min(*low, point) : point;
    high = high ? engine::Vector2::Max(*high, point) : point;
  }
  return ShownPart(*low, *high);
}

std::string TouchObject(const engine::GameObject& object) {
  const auto target = ObjectOnScreen(object);
  if (!target || target->width <= 0) return Missed("cannot touch " + object.name() + ": it does not show");
  if (const auto miss = Untouchable(object.name(), *target)) return Missed(*miss);
  return "touched " + object.name() + " at " + TouchAt(target->centre);
}

std::optional<World::WorldTemplates::FieldTrigger> QuestManSpot(std::int64_t qman_no) {
  if (!GameManager::WorldActorMgr::Exists()) return std::nullopt;
  for (const auto& [key, pawn] : GameManager::WorldActorMgr::Instance().dic_questman) {
    const auto* actor = dynamic_cast<const World::WorldActorClient*>(pawn->world_actor.get());
    if (actor == nullptr || !actor->actor_form || !actor->actor_form->collsion_model) continue;
    const World::CollisionModelBase& volume = *actor->actor_form->collsion_model;
    if (volume.form_id != qman_no) continue;
    const engine::Vector3 at = volume.transform().position();
    return World::WorldTemplates::FieldTrigger{"QuestMan", volume.coll_form_type, volume.obj_id, volume.form_id,
                                               at.x, at.z, 2, 2};
  }
  return std::nullopt;
}

std::optional<ScreenTarget> LotOnScreen(int x, int y) {
  const Ui::GameTownTiles* view = TownTiles();
  const auto area = view ? static_cast<std::size_t>(view->_nTownTilesTag) : 0;
  if (view == nullptr || area >= view->_townTileMaps.size() || !view->_townTileMaps[area]) return std::nullopt;
  const engine::Tilemap& map = *view->_townTileMaps[area];
  const engine::Vector3Int cell(x, y, 0);
  // The cell's lowest corner and, across its centre, its highest.
  const engine::Vector3 corner = map.CellToWorld(cell);
  const engine::Vector3 across = map.GetCellCenterWorld(cell) * 2.0f - corner;
  const engine::Vector3 one = view->_camera->WorldToScreenPoint(corner);
  const engine::Vector3 other = view->_camera->WorldToScreenPoint(across);
  return ShownPart(engine::Vector2(one.x, one.y), engine::Vector2(other.x, other.y));
}

bool LotTappable(int x, int y, std::optional<engine::Vector3>& camera_was) {
  const auto lot = LotOnScreen(x, y);
  return lot && AtRest(*TownTiles()->_camera, camera_was) && Uncovered(lot->centre);
}

std::string TapLot(int x, int y) {
  const std::string what = Util::StringFormat::Format("lot ({0}, {1})", x, y);
  const auto lot = LotOnScreen(x, y);
  if (!lot) return Missed("cannot touch " + what + ": no town map");
  if (const auto miss = Untouchable(what, *lot)) return Missed(*miss);
  return "touched " + what + " at " + TouchAt(lot->centre);
}

bool PinchLotIn(int x, int y, Pinch& pinch) {
  constexpr int kLeft = 0;
  constexpr int kRight = 1;
  const auto lot = LotOnScreen(x, y);
  if (!lot || !Inside(lot->centre)) return false;
  // Lifted fingers still show in the frame after; a touch then would
  // meet them.
  if (pinch.lifting) {
    if (engine::Input::touchCount() > 0) return false;
    pinch.lifting = false;
  }
  const float finger = FingerWidth();
  const bool wide = lot->width >= finger;
  if (!pinch.down) {
    if (wide) return true;
    const std::string at = Util::StringFormat::Format("cannot pinch the town map in at lot ({0}, {1})", x, y);
    if (pinch.gestures > 0 && lot->width <= pinch.width_before) {
      Missed(Util::StringFormat::Format("{0}: it grew no wider than {1:0.#} px", at, lot->width));
      return false;
    }
    pinch.left = lot->centre - engine::Vector2(finger / 2, 0);
    pinch.right = lot->centre + engine::Vector2(finger / 2, 0);
    if (!Uncovered(pinch.left) || !Uncovered(pinch.right)) {
      Missed(at + " " + PointText(lot->centre) + ": no room for two fingers there");
      return false;
    }
    engine::ui::TouchScreen::Down(kLeft, pinch.left);
    engine::ui::TouchScreen::Down(kRight, pinch.right);
    pinch.down = true;
    pinch.width_before = lot->width;
    ++pinch.gestures;
    return false;
  }
  // Each finger further out a frame, while the map goes on under it: half
  // a finger's width, slowing to an eighth once the lot shows half as wide
  // as a finger, where a frame's spread widens it most.
  if (!wide) {
    bool moved = false;
    const engine::Vector2 step(lot->width < finger / 2 ? finger / 2 : finger / 8, 0);
    if (Uncovered(pinch.left - step)) {
      pinch.left -= step;
      engine::ui::TouchScreen::Move(kLeft, pinch.left);
      moved = true;
    }
    if (Uncovered(pinch.right + step)) {
      pinch.right += step;
      engine::ui::TouchScreen::Move(kRight, pinch.right);
      moved = true;
    }
    if (moved) return false;
  }
  // Both together: one finger left down alone would pan the map.
  engine::ui::TouchScreen::Up(kLeft, pinch.left);
  engine::ui::TouchScreen::Up(kRight, pinch.right);
  pinch.down = false;
  pinch.lifting = true;
  return false;
}

std::string PinchedLot(int x, int y, const Pinch& pinch) {
  const auto lot = LotOnScreen(x, y);
  const std::string what = Util::StringFormat::Format("lot ({0}, {1})", x, y);
  if (!lot) return what + ": no town map";
  const std::string shows = Util::StringFormat::Format("{0} shows {1:0.#} px wide, a finger needs {2:0}", what,
                                                       lot->width, FingerWidth());
  if (pinch.gestures == 0) return shows + ", no pinch needed";
  const std::string times = pinch.gestures == 1   ? std::string("once")
                            : pinch.gestures == 2 ? std::string("twice")
                                                  : std::to_string(pinch.gestures) + " times";
  return "pinched the map in with two fingers " + times + ": " + shows;
}

bool TypeInto(engine::ui::InputField& field, const std::string& text) {
  if (!Touched(field.gameObject())) return false;
  // A field that takes no input takes the touch but opens no keyboard.
  if (!field.isFocused()) {
    Missed("cannot type into " + field.transform().Path() + ": the tap on it started no editing");
    return false;
  }
  field.TypeText(text);
  return true;
}

std::string DragSlider(const std::string& path, float value) {
  engine::GameObject* object = Find(path);
  auto* slider = object ? object->GetComponent<engine::ui::Slider>() : nullptr;
  auto* rect = object ? dynamic_cast<engine::ui::RectTransform*>(&object->transform()) : nullptr;
  if (slider == nullptr || rect == nullptr) return "no slider at " + path;
  using Direction = engine::ui::Slider::Direction;
  // The rect's corners on the screen: bottom left, top left, top right, bottom right.
  const auto corners = rect->GetWorldCorners();
  const engine::Vector2 low(corners[0]);
  const engine::Vector2 high(corners[2]);
  const engine::Vector2 middle = (low + high) * 0.5f;
  engine::Vector2 start(low.x, middle.y);
  engine::Vector2 end(high.x, middle.y);
  switch (slider->direction()) {
    case Direction::RightToLeft:
      std::swap(start, end);
      break;
    case Direction::BottomToTop:
      start = engine::Vector2(middle.x, low.y);
      end = engine::Vector2(middle.x, high.y);
      break;
    case Direction::TopToBottom:
      start = engine::Vector2(middle.x, high.y);
      end = engine::Vector2(middle.x, low.y);
      break;
    case Direction::LeftToRight:
      break;
  }
  const float range = slider->maxValue() - slider->minValue();
  const auto at = [&](float of) {
    const float along = range > 0 ? (of - slider->minValue()) / range : 0;
    // A finger aiming at an end runs a little past it.
    return engine::Vector2::LerpUnclamped(start, end, along <= 0 ? -0.1f : along >= 1 ? 1.1f : along);
  };
  const engine::Vector2 from = engine::Vector2::LerpUnclamped(start, end, slider->normalizedValue());
  const engine::Vector2 to = at(value);
  // The finger lands where the handle stands: that point must reach the slider.
  const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(*object);
  if (!probe.reaches()) return Missed("cannot drag " + path + ": " + probe.miss);
  if (engine::ui::EventSystem::PressTarget(engine::ui::EventSystem::current().Raycast(from)) != object) {
    return Missed(Util::StringFormat::Format("cannot drag {0} from ({1:0}, {2:0}): its handle is covered", path,
                                             from.x, from.y));
  }
  constexpr int kMoves = 10;
  engine::ui::TouchScreen::Down(0, from);
  for (int i = 1; i <= kMoves; ++i) {
    engine::ui::TouchScreen::Move(0, engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / kMoves));
  }
  engine::ui::TouchScreen::Up(0, to);
  return Util::StringFormat::Format("dragged {0} from ({1:0}, {2:0}) to ({3:0}, {4:0}): at {5:0.##}", path, from.x,
                                    from.y, to.x, to.y, slider->value());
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
  // The longest leg toward the middle, halved while a finger's width around
  // its end runs off the screen (the view shows little of the ground between
  // the camera and the avatar) or under a screen, where a finger cannot
  // touch the ground alone: an avatar that stops with the HUD over its way
  // takes a shorter step past it. Where no leg that way is clear (a marker
  // over the way), the same a little to either side; the next leg turns
  // back.
  constexpr float kLongest = 3.0f;
  constexpr float kShortest = 0.5f;
  if (!Standing()) return false;
  if (IconFor(spot.kind, spot.form_id)) return true;
  engine::Vector3 way = engine::Vector3(spot.x, 0, spot.z) - Me()->curr_pos;
  way.y = 0;
  const float whole = way.magnitude();
  if (whole < 1e-3f) return false;
  const auto clear = [](const engine::Vector3& end) {
    const auto screen = GroundOnScreen(end);
    return screen && !OffTheGround(*screen);
  };
  for (const float degrees : {0.0f, 25.0f, -25.0f, 50.0f, -50.0f}) {
    const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 toward(way.x * std::cos(turn) - way.z * std::sin(turn), 0,
                                 way.x * std::sin(turn) + way.z * std::cos(turn));
    for (float length = std::min(whole, kLongest);; length /= 2) {
      const engine::Vector3 end = Me()->curr_pos + toward * (length / whole);
      if (clear(end)) {
        if (GroundTappable(end, camera_was)) TapGround(end);
        return false;
      }
      if (length / 2 < kShortest) break;
    }
  }
  return false;
}

HeadlessPlayer::Step WalkIntoStep(std::string name, const World::WorldTemplates::FieldTrigger& (*spot)()) {
  return WalkIntoStep(std::move(name), [spot] { return std::optional(spot()); });
}

HeadlessPlayer::Step WalkIntoStep(std::string name,
                                  std::function<std::optional<World::WorldTemplates::FieldTrigger>()> spot) {
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  return {
      .name = std::move(name),
      .ready =
          [spot = std::move(spot), camera_was] {
            const auto there = spot();
            return there && WalkInto(*there, *camera_was);
          },
      .act =
          [] {
            // Where first: a door's tap takes the avatar out of the world at once.
            const std::string at = "at " + Where(Me()->curr_pos);
            return at + ", " + Tap(std::string(kTargetIcon) + "/_btnAction");
          },
      .passed = nullptr,
  };
}

}  // namespace zarvo::vrell::app::road
