#pragma once

// The sorting orders of the client's screen canvases, back to front. A
// touch goes to the canvas drawn on top, so these orders decide which
// screen a finger meets where screens overlap.
namespace zarvo::vrell::Ui::CanvasOrder {

// The screens a state root holds itself (the title's, the lobby's, the
// native sign-in's): under everything the UI root and the 3D room show.
inline constexpr int kStateScreens = 0;
// The markers that follow the world under the camera: the nameplates and
// talk bubbles and the HUD's target icon. Above the state screens, under
// every screen of the 3D room and of the UI root.
inline constexpr int kWorldMarkers = 5;
// Each screen of the 3D room (the avatar pick, the fishing hole, the
// e-bike ride, the photo mode, the synthesis 3D view): above the world's
// markers and the state screens, under the UI root, whose screens,
// pop-ups and message boxes a 3D screen opens over itself.
inline constexpr int kRoomScreens = 10;
// The UI root with its layers.
inline constexpr int kUiRoot = 20;

}  // namespace zarvo::vrell::Ui::CanvasOrder
