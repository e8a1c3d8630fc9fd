#pragma once

namespace zarvo::vrell::Ui {

// The e-bike screens the UI root opens by type: the ride, its ready pop-up
// and the shared score pop-up. Assembled once, with the other features.
struct EBikeAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
