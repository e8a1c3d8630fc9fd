#pragma once

namespace zarvo::vrell::Ui {

// The account screens the UI root opens by type: the profile pop-up, the
// e-mail certification pop-up, the partner bank's advert pop-up, advisor
// pop-up and overview, the settings, slides, text, level-up, web-link and
// guide pop-ups; with the settings' refresh on a certification and the
// level-up comparison. Registered once at assembly (again is harmless).
struct AccountAssembly {
  // The text pop-up the UI root opens by itself.
  static constexpr const char* kTextAgreeAsset = "UI_Popup_Text_Agree";

  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
