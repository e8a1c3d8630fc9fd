#pragma once

namespace zarvo::vrell::Fishing {

// Fishing in the assembled client: the fishing hole screen by its type, the
// spot entry behind the world's spot taps and the own game's end handed from
// the world to the open screen. Assembled once, after the world.
struct FishingAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Fishing
