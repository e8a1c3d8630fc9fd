/*
 * Builds the road through the camera controls of the world HUD: the mode toggle, the zoom slider,
 * then photo mode in and out. Outcomes are read back from the camera control or from which screens
 * are shown, and go into the returned lines; an unexpected screen changes the wording and does not
 * cut the act short. The first three steps need their HUD controls shown, and the last one needs
 * photo mode to be open.
 */
#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "src/core/command_mgr.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/camera_control.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

const World::CameraControl* WorldCamera() {
  engine::GameObject* root = system::HierarchyMgr::Instance().objStateWorld.get();
  // The state object, its component or the control may be missing, and any gap gives null, which
  // keeps the first step from being ready.
  const auto* world = root ? root->GetComponent<GameManager::GameStateWorld>() : nullptr;
  return world ? world->cam_ctrl.get() : nullptr;
}

// Where the photo-mode screen sits, once it is built.
std::string PhotoModePath() {
  const Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const Ui::UiBase* screen = root ? root->UiGet(Common::Ui_Type::UI_PhotoMode) : nullptr;
  // Until the screen is built its bare name takes the place of the path, so Shown and Tap get a
  // string in either case.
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
                // The toggle is tapped twice, so a camera that starts automatic goes to manual and
                // back before the zoom step.
                return there + ", " + Tap(hud + "/zoom_Toggle") + ": " + CameraMode();
              },
          .passed = nullptr,
      },
      {
          .name = "zoom out",
          .ready = [hud] { return Shown(hud + "/_sliderZoom"); },
          .act = [hud] { return DragSlider(hud + "/_sliderZoom", 1); },
          .passed = nullptr,
      },
      {
          .name = "open photo mode",
          .ready = [hud] { return Shown(hud + "/btn_PhotoMode"); },
          .act = [hud] {
            const std::string tapped = Tap(hud + "/btn_PhotoMode");
            // Success needs both signs, the photo screen up and the HUD gone. The parentheses are
            // needed, as + binds tighter than the conditional.
            return tapped + (Shown(PhotoModePath()) && !Shown(hud) ? ": the HUD is hidden" : ": no photo mode");
          },
          .passed = nullptr,
      },
      {
          .name = "leave photo mode",
          .ready = [] { return Shown(PhotoModePath() + "/btnClose"); },
          .act =
              [hud, box] {
                // This tap must come first: the box it brings up is read and answered in the same
                // act.
                Tap(PhotoModePath() + "/btnClose");
                const std::string asked = TextAt(box + "/txtMessage");
                const std::string answered = Tap(box + "/btnSingle");
                return "asked \"" + asked + "\", " + answered + (Shown(hud) ? ": the HUD is back" : ": no HUD");
              },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
