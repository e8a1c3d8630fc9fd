#pragma once

namespace zarvo::vrell::World {

// The world in the client's scene.
struct WorldAssembly {
  // Adds the world state to its state root and the world scene beside it:
  // the main camera, and Game_World with its full-screen video player, whose
  // end of playback leads back to the world. The state roots are made first.
  static void Assemble();
  // A level-up of the player data shows the effect pop-up's level-up panel
  // with the energies of the new level and, in the world, refreshes the
  // player's own actor.
  static void InstallLevelUp();
};

}  // namespace zarvo::vrell::World
