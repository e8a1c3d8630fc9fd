#pragma once

namespace zarvo::vrell::World {

// The world in the client's scene.
struct WorldAssembly {
  // Adds the world state to its state root and the world scene beside it:
  // the main camera, and Game_World with its full-screen video player, whose
  // end of playback leads back to the world. The state roots are made first.
  static void Assemble();
};

}  // namespace zarvo::vrell::World
