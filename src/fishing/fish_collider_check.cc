/*
 * Passes the entry on with this image's number, whatever collider came in; without a fishing
 * screen it does nothing.
 */
#include "src/fishing/fish_collider_check.h"

#include "src/fishing/ui_fishing_hole.h"

namespace zarvo::vrell::Ui::Common {

void FishColliderCheck::OnTriggerEnter2D(engine::Collider2D&) {
  if (uIFishing) uIFishing->StartRingTween(_Fish_Num);
}

}  // namespace zarvo::vrell::Ui::Common
