/*
 * Turns an eProtocolType into its member name by looking its number up in a table expanded from
 * the list in the header.
 */
#include "src/net/e_protocol_type.h"

#include "src/net/enum_names.h"

namespace Shared {

namespace {

// Rows keep the order of the list, and a repeated number gets a row for each name: {15400,
// "EBike_EnterReq"} stands before {15400, "Battle_UnitActionReq"}. The choice of name for such a
// number rests on this order.
constexpr MessagePack::EnumName kMembers[] = {
#define VRELL_EPROTOCOLTYPE_NAME(name, value) MessagePack::EnumName{value, #name},
    VRELL_EPROTOCOLTYPE_MEMBERS(VRELL_EPROTOCOLTYPE_NAME)
#undef VRELL_EPROTOCOLTYPE_NAME
};
// Built from kMembers at compile time, so kMembers has to be declared first and stay constexpr.
constexpr MessagePack::EnumNames kNames(kMembers);

}  // namespace

// Only the number goes into the lookup, so two members that share one cannot be told apart here.
std::string ToString(eProtocolType value) { return kNames(static_cast<std::int32_t>(value)); }

}  // namespace Shared
