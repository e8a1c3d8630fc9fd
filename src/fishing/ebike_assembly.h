#pragma once

namespace zarvo::vrell::Ui {

// The e-bike screens the UI root opens by type: the ride, its ready pop-up
// and the shared score pop-up; the world's e-bike spot form and what the
// world asks of the ride. Assembled once, with the other features.
struct EBikeAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
