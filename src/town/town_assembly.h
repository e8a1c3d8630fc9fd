#pragma once

namespace zarvo::vrell::Ui {

// The town map: its scene (the controller, the town camera and the tile
// view, beside the state roots) and the town screen the UI root opens by
// type. Assembled once.
struct TownAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
