#pragma once

namespace zarvo::vrell::Ui {

// The account screens the UI root opens by type: the profile pop-up and the
// e-mail certification pop-up. Registered once at assembly (again is harmless).
struct AccountAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
