#pragma once

namespace zarvo::vrell::Ui {

// The avatar selection: its screen and the template of its list rows.
struct CharacterSelectAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
