#pragma once

namespace zarvo::vrell::Ui {

// The account screens the UI root opens by type: the profile pop-up, the
// e-mail certification pop-up and the partner bank's advert pop-up, advisor
// pop-up and overview. Registered once at assembly (again is harmless).
struct AccountAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
