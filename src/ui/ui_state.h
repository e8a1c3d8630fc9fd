#pragma once

#include <cstdint>

namespace zarvo::vrell::Ui {

// What the world HUD is showing.
enum UiState : std::int32_t {
  UiState_HUD = 0,
  UiState_Quest = 1,
  UiState_Home = 2,
  UiState_Town = 3,
  UiState_Exchange = 4,
  UiState_ADVideoPlay = 5,
};

}  // namespace zarvo::vrell::Ui
