#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "app/headless_player.h"
#include "src/core/game_state.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"

namespace engine::ui {
class InputField;
}

namespace zarvo::vrell::World {
class WorldActorClient;
}

// What every road of the headless player shares: printing a step, looking at
// the scene by path and tapping what is there, as a player's finger would.
namespace zarvo::vrell::app::road {

// The HUD of the world and the pop-up box of questions and errors.
inline constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
inline constexpr const char* kPopupBox = "uiParentPopup/Ui_PopupLayerBack";
// The icon over the avatar of what it stands at, which a tap takes up.
inline constexpr const char* kTargetIcon = "uiTargetItem/Item_TargetOn";

// One line of the run's output.
void Say(const std::string& line);

engine::GameObject* Find(std::string_view path);
// The object at the path is active in the scene.
bool Shown(std::string_view path);
// The UI root's loading cover is up: it takes every touch until it goes.
bool LoadingCoverUp();
// The text of the object at the path; empty when there is none.
std::string TextAt(std::string_view path);
// A finger's tap on the control at the path, at its visible centre, through
// the device's touch screen; says what happened. When the touch there would
// not reach the control (it is covered, off the screen, under no canvas, or
// not there), no touch is made and the miss is kept for the running step,
// which then fails with it.
std::string Tap(const std::string& path);
// The same for one object: a row of a list whose rows share a name.
std::string Tap(engine::GameObject& control);
// The miss of the last tap that could not be made, taken once.
std::optional<std::string> TakeMiss();
bool InState(GameManager::GameState state);

// The message of the first open error box, if any.
std::string OpenBoxText();

std::string Where(const engine::Vector3& at);

// The least width a finger's touch surely lands in, in the reference pixels
// the screens are laid out in.
inline constexpr float kFingerSize = 60.0f;
// The same in pixels of this screen, at the UI's scale.
float FingerWidth();
// What a finger aims at on the screen: the centre of the part of it that
// shows and the width it shows there (the lesser of its sides), in pixels.
struct ScreenTarget {
  engine::Vector2 centre;
  float width = 0;
};

// The local player's actor, once the world hub has shown it.
const World::WorldActorClient* Me();
// Where the world camera shows a ground point, while there is a camera and
// the own avatar.
std::optional<engine::Vector2> GroundOnScreen(const engine::Vector3& ground);

// Whether a tap on the ground at `to` walks there now: the point shows on
// the screen uncovered by any screen, the view has come to rest since the
// last look, kept in `camera_was` (a moving view puts the tap elsewhere),
// and the hub takes a walk (it refuses one while a reply is awaited).
bool GroundTappable(const engine::Vector3& to, std::optional<engine::Vector3>& camera_was);
// A finger's tap on the ground at `to`, where the screen shows it. Made only
// where a finger's width of ground shows around the point, on the screen and
// under no screen; else the miss is kept for the running step, as a missed
// tap's is.
std::string TapGround(const engine::Vector3& to);
// Where the main camera shows the object's collider (the box a finger's ray
// meets), cut to the screen; none when it has none, or any of it lies
// behind the camera.
std::optional<ScreenTarget> ObjectOnScreen(const engine::GameObject& object);
// A finger's touch on a world object (an advert board) at the centre of what
// shows of its collider, made only where that shows a finger wide (else the
// miss is kept); GroundTappable on its position tells when the view has
// come to rest on it.
std::string TouchObject(const engine::GameObject& object);
// The own avatar stands at `at`, its walk over.
bool ArrivedAt(const engine::Vector3& at);
// The own avatar stands, wherever its walk ended.
bool Standing();

// How many of an item the player holds, 0 for none.
std::int64_t Holding(std::uint32_t item_id);

// The icon over the avatar shows, for the volume of that kind and form id.
bool IconFor(World::CollFormType kind, std::int64_t form_id);
// One frame of a walk into a volume of the field: while the avatar stands
// short of it, a tap on the ground a few steps toward its middle (fewer
// where the view shows less ground that way), once the ground there is
// tappable. True once the avatar
// stands with the volume's icon over it.
bool WalkInto(const World::WorldTemplates::FieldTrigger& spot, std::optional<engine::Vector3>& camera_was);
// The step of a road that walks into the volume `spot` gives and taps the
// icon that shows there; says where the avatar stood.
HeadlessPlayer::Step WalkIntoStep(std::string name, const World::WorldTemplates::FieldTrigger& (*spot)());
// The same for a volume that stands where the world puts it (a quest-man's
// figure), while `spot` gives one.
HeadlessPlayer::Step WalkIntoStep(std::string name,
                                  std::function<std::optional<World::WorldTemplates::FieldTrigger>()> spot);

// Where the quest-man's figure stands in the world, as a volume to walk
// into; none before the world shows it.
std::optional<World::WorldTemplates::FieldTrigger> QuestManSpot(std::int64_t qman_no);

// Where the open town map shows the lot (x, y) of its area: its cell through
// the map's camera, cut to the screen; none while no map takes touches.
std::optional<ScreenTarget> LotOnScreen(int x, int y);
// Whether a touch on the lot lands on it now: the map shows it uncovered by
// any screen and its view has come to rest since the last look, kept in
// `camera_was` (a pan or a glide puts the touch on another lot).
bool LotTappable(int x, int y, std::optional<engine::Vector3>& camera_was);
// A finger's tap on the lot (x, y) of the open town map, made only where the
// lot shows at least a finger wide; else the miss is kept for the running
// step, as a missed tap's is. The map opens zoomed out, its lots a few pixels
// apart: PinchLotIn first.
std::string TapLot(int x, int y);

// Two fingers pinching the screen open, from one frame to the next.
struct Pinch {
  engine::Vector2 left;  // where the fingers stand while down
  engine::Vector2 right;
  bool down = false;
  bool lifting = false;  // lifted, not yet gone from the frames
  int gestures = 0;      // pinches begun so far
  float width_before = 0;  // the lot's width when the last pinch began
};
// One frame of pinching the open town map in until the lot (x, y) shows at
// least a finger wide, as a player does before touching a lot: two fingers
// put down on the map a finger's width apart across the lot, moved apart a
// little each frame (the map zooms in as they spread), and lifted together
// once the lot is that wide or neither finger has room to go on, to pinch
// again. True once the lot is that wide and no finger is down. No room on
// the map for two fingers there, or a pinch after which the lot grew no
// wider, is kept as a miss for the running step.
bool PinchLotIn(int x, int y, Pinch& pinch);
// What the pinching did, for the step's line.
std::string PinchedLot(int x, int y, const Pinch& pinch);

// A finger on the input field, then the device's keyboard typing `text`
// into it; a line break at its end is the keyboard's enter, which ends the
// editing, as a tap elsewhere does. False when the touch would not reach the
// field or the field took no editing from it: nothing is typed, and the miss
// is kept for the running step, which then fails with it, as Tap's does.
bool TypeInto(engine::ui::InputField& field, const std::string& text);

// A finger pressing the slider at path where its handle stands and dragging
// it to `value` along its rect; says where the slider ended.
std::string DragSlider(const std::string& path, float value);

// The screen of that type while it is open.
template <class Screen>
Screen* OpenScreen(Common::Ui_Type type) {
  if (!Ui::UiRoot::inst) return nullptr;
  auto* screen = Ui::UiRoot::inst->UiGet<Screen>(type);
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

}  // namespace zarvo::vrell::app::road
