#pragma once

namespace zarvo::vrell::Ui {

// The bag, the sale screens and the trade panel in the client.
struct EconomyAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
