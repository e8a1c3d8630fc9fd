#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/net/enum_names.h"
#include "src/net/field.h"

namespace Shared {

// The kind of an item.
#define VRELL_EITEMTYPE_MEMBERS(X)                                                                            \
  X(None, 0) X(Dump, 1) X(Recycle, 2) X(Work, 3) X(Bless_Ticket, 4) X(Energy, 5) X(Fish, 6) X(Hook, 7)        \
  X(SyntheticTool, 8) X(Fishing_Ticket, 9) X(Brightwake_Coupon_1, 10) X(Brightwake_Coupon_2, 11)              \
  X(SyntheticFish, 12) X(Synthetic_Ticket, 13) X(Fruit, 14) X(Max, 15)

enum class eItemType : std::int32_t {
#define VRELL_EITEMTYPE_MEMBER(name, value) name = value,
  VRELL_EITEMTYPE_MEMBERS(VRELL_EITEMTYPE_MEMBER)
#undef VRELL_EITEMTYPE_MEMBER
};

// The member's name (the key of its text); a number without a name gives its
// decimal text.
inline std::string ToString(eItemType value) {
  static constexpr MessagePack::EnumName kMembers[] = {
#define VRELL_EITEMTYPE_NAME(name, value) MessagePack::EnumName{value, #name},
      VRELL_EITEMTYPE_MEMBERS(VRELL_EITEMTYPE_NAME)
#undef VRELL_EITEMTYPE_NAME
  };
  static constexpr MessagePack::EnumNames kNames(kMembers);
  return kNames(static_cast<std::int32_t>(value));
}

}  // namespace Shared

template <>
inline constexpr std::string_view MessagePack::kEnumName<Shared::eItemType> = "eItemType";
