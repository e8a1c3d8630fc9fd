/*
 * Turns an eError into its member name by looking its number up in a table expanded from the list
 * in the header.
 */
#include "src/net/e_error.h"

#include "src/net/enum_names.h"

namespace Shared {

namespace {

// The # operator turns the identifier itself into the text, so X(None, 0) becomes EnumName{0,
// "None"} and the table cannot drift from the enumeration.
constexpr MessagePack::EnumName kMembers[] = {
#define VRELL_EERROR_NAME(name, value) MessagePack::EnumName{value, #name},
    VRELL_EERROR_MEMBERS(VRELL_EERROR_NAME)
#undef VRELL_EERROR_NAME
};
// Being constexpr, the table is ready before any dynamic initialisation runs, so ToString also
// works from the initialisers of other units.
constexpr MessagePack::EnumNames kNames(kMembers);

}  // namespace

// The cast loses nothing, as std::int32_t is the underlying type of eError; negative codes keep
// their sign.
std::string ToString(eError value) { return kNames(static_cast<std::int32_t>(value)); }

}  // namespace Shared
