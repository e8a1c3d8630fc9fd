#pragma once

#include "platform/engine/vector2.h"

// Where the town's, the house's and the yard's screens put their controls,
// in screen pixels from the screen's edges. The house HUD also stands over
// the town map's screen (a portal opens both), so the two keep to places of
// their own: the house HUD to the top corners and a column on the left, the
// town screen to a column on the right and the bottom corners.
namespace zarvo::vrell::Ui::TownLayout {

// From the left and right edges: clear of a display cut-out on either side
// of a landscape phone.
inline constexpr float kSide = 130;
// From the top and bottom edges.
inline constexpr float kEnd = 20;
// A round button of a HUD and the step from one to the next in a column.
inline constexpr engine::Vector2 kButton{130, 130};
inline constexpr float kStep = 150;

// The profile block in the top left corner, and the column of buttons below it.
inline constexpr engine::Vector2 kProfile{420, 160};
inline constexpr float kColumnTop = kEnd + kProfile.y + 20;
// The top of the n-th button of a column under the profile, as an offset
// from the top edge.
inline constexpr float ColumnAt(int n) { return -(kColumnTop + kStep * static_cast<float>(n)); }

// The energy panel in the top right corner.
inline constexpr engine::Vector2 kEnergyPanel{480, 110};

// The town screen's column of buttons on the right starts under the energy
// panel.
inline constexpr float kRightColumnTop = kEnd + kEnergyPanel.y + 30;
inline constexpr float RightColumnAt(int n) { return -(kRightColumnTop + kStep * static_cast<float>(n)); }

}  // namespace zarvo::vrell::Ui::TownLayout
