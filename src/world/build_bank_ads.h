#pragma once

#include "src/world/bank_object_base.h"

namespace zarvo::vrell::World {

// An advert board inside the bank: a tap opens the advert pop-up with the
// board's row.
class Build_Bank_Ads : public BankObjectBase {
 public:
  void TouchAction() override;
};

}  // namespace zarvo::vrell::World
