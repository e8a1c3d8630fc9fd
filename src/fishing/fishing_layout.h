#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"

// Where the fishing's screens (the hole, the contest, the rankings, the
// centre, the synthesis and the e-bike) put their controls, in screen pixels
// from the screen's edges or its centre. They are landscape screens: a
// control near the left or the right edge keeps clear of a display cut-out
// on either side.
namespace zarvo::vrell::Ui::FishingLayout {

// From the left and right edges.
inline constexpr float kSide = 130;
// From the top and bottom edges.
inline constexpr float kEnd = 30;
// The room between two controls.
inline constexpr float kGap = 20;
// A close or back button in a corner.
inline constexpr engine::Vector2 kClose{110, 110};
// A button with a word on it.
inline constexpr engine::Vector2 kWide{360, 120};
// A tab of a screen's row or column of tabs.
inline constexpr engine::Vector2 kTab{300, 110};

// Makes `root` fill the screen and take every touch that none of its
// controls takes, so nothing behind the screen is pressed through it. A
// screen over a 3D view of its own (`seeThrough`) has a clear back: the view
// shows through it.
void FillScreen(engine::GameObject& root, bool seeThrough = false);
// Places a corner button `kClose` big, inset from the top left or top right
// corner.
void TopLeft(engine::GameObject& button);
void TopRight(engine::GameObject& button);
// Lays out the rows of a list (or the controls of a group) just filled or
// shown, so a touch in the same frame finds each where it shows.
void LayOut(engine::GameObject& list);

}  // namespace zarvo::vrell::Ui::FishingLayout
