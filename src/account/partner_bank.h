#pragma once

#include "platform/engine/date_time.h"

namespace zarvo::vrell::Ui {

// What the partner bank's pop-ups share. They sit below the world state, so
// they open its chat page through the web-view bridge themselves.
struct PartnerBank {
  // The partner bank's chat page in the world, on the top UI layer.
  static void ShowWorldWebview();
  // Whether the UTC time now lies within start .. end, both ends included.
  static bool IsUtcNowWithin(engine::DateTime start, engine::DateTime end);
};

}  // namespace zarvo::vrell::Ui
