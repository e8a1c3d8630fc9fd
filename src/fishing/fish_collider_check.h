#pragma once

#include "platform/engine/collider_2d.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace zarvo::vrell::Ui::Common {

class UIFishingHole;

// The trigger of one fish image on the line: the running cursor's trigger
// entering it starts that fish's ring.
class FishColliderCheck : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishColliderCheck";

  engine::Handle<UIFishingHole> uIFishing;
  int _Fish_Num = 0;  // the image's 0-based number on the line

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zarvo::vrell::Ui::Common
