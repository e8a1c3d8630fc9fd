#pragma once

namespace zarvo::vrell::World {

// The world in the client's scene.
struct WorldAssembly {
  // Adds the world state to its state root and the world scene beside it:
  // the main camera, and Game_World with its full-screen video player, whose
  // end of playback leads back to the world. The state roots are made first.
  // Also registers the HUD's templates and installs the level-up.
  static void Assemble();
  // The templates of the main HUD, its chat line and the target icon, and
  // the HUD's redraw of the balances on every goods change.
  static void InstallHud();
  // A level-up of the player data shows the effect pop-up's level-up panel
  // with the energies of the new level and, in the world, refreshes the
  // player's own actor; confirming the panel moves the HUD to the new level.
  // Experience within a level redraws the HUD's bar at once.
  static void InstallLevelUp();
};

}  // namespace zarvo::vrell::World
