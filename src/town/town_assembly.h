#pragma once

namespace zarvo::vrell::Ui {

// The town map: its scene (the controller, the town camera and the tile
// view, beside the state roots), the town screen, the house HUD and the town
// picker the UI root opens by type; the yard: its editor on the world's yard room, its object templates,
// and the yard HUD and yard shop screens. Assembled once, after the world.
struct TownAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
