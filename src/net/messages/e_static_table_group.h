#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/net/enum_names.h"
#include "src/net/field.h"

namespace Shared {

// The group a static table belongs to. There is no member 0; tables are made
// only in Server and Common, the client's all in Common.
#define VRELL_ESTATICTABLEGROUP_MEMBERS(X) X(None, 1) X(Server, 2) X(Common, 3)

enum class eStaticTableGroup : std::int32_t {
#define VRELL_ESTATICTABLEGROUP_MEMBER(name, value) name = value,
  VRELL_ESTATICTABLEGROUP_MEMBERS(VRELL_ESTATICTABLEGROUP_MEMBER)
#undef VRELL_ESTATICTABLEGROUP_MEMBER
};

// The member's name; a number without a name gives its decimal text.
inline std::string ToString(eStaticTableGroup value) {
  static constexpr MessagePack::EnumName kMembers[] = {
#define VRELL_ESTATICTABLEGROUP_NAME(name, value) MessagePack::EnumName{value, #name},
      VRELL_ESTATICTABLEGROUP_MEMBERS(VRELL_ESTATICTABLEGROUP_NAME)
#undef VRELL_ESTATICTABLEGROUP_NAME
  };
  static constexpr MessagePack::EnumNames kNames(kMembers);
  return kNames(static_cast<std::int32_t>(value));
}

}  // namespace Shared

template <>
inline constexpr std::string_view MessagePack::kEnumName<Shared::eStaticTableGroup> = "eStaticTableGroup";
