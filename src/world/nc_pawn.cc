/*
 * Tests the distance between two points against the item's radius.
 */
#include "src/world/nc_pawn.h"

namespace Shared {

bool NCPawn::CheckPickup(const Vector3& position) const { return Vector3::Distance(_pos, position) <= radius; }

}  // namespace Shared
