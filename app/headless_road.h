#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/core/game_state.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::World {
class WorldActorClient;
}

// What every road of the headless player shares: printing a step, looking at
// the scene by path and tapping what is there, as a player's finger would.
namespace zarvo::vrell::app::road {

// The HUD of the world and the pop-up box of questions and errors.
inline constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
inline constexpr const char* kPopupBox = "uiParentPopup/Ui_PopupLayerBack";

// One line of the run's output.
void Say(const std::string& line);

engine::GameObject* Find(std::string_view path);
// The object at the path is active in the scene.
bool Shown(std::string_view path);
// The text of the object at the path; empty when there is none.
std::string TextAt(std::string_view path);
// Taps the button at the path; says what happened.
std::string Tap(const std::string& path);
bool InState(GameManager::GameState state);

// The message of the first open error box, if any.
std::string OpenBoxText();

std::string Where(const engine::Vector3& at);
// The local player's actor, once the world hub has shown it.
const World::WorldActorClient* Me();
// Where the world camera shows a ground point, while there is a camera and
// the own avatar.
std::optional<engine::Vector2> GroundOnScreen(const engine::Vector3& ground);

// The screen of that type while it is open.
template <class Screen>
Screen* OpenScreen(Common::Ui_Type type) {
  if (!Ui::UiRoot::inst) return nullptr;
  auto* screen = Ui::UiRoot::inst->UiGet<Screen>(type);
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

}  // namespace zarvo::vrell::app::road
