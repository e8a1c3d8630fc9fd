#pragma once

#include <string_view>
#include <tuple>

#include "src/net/codec.h"
#include "src/net/messages/game_table_all.h"

namespace MessagePack {

// The table-info union: an envelope held as GameTableInfoBase travels as
// [key, map] under these keys, which are wire format shared with the servers.
// Any other envelope is written as nil. No message of the system declares a
// member of this type; the set names each envelope by its own type.
template <>
struct UnionTable<Shared::GameTableInfoBase> {
  static constexpr std::string_view kName = "GameTableInfoBase";
  using Members = std::tuple<UnionMember<0, Shared::ConfigTableInfo>, UnionMember<1, Shared::ConstGameTableInfo>,
                             UnionMember<2, Shared::GoodsTableInfo>, UnionMember<3, Shared::ItemTableInfo>,
                             UnionMember<4, Shared::TownValidInfoTableInfo>, UnionMember<5, Shared::ConfigTownTableInfo>,
                             UnionMember<6, Shared::ItemPriceTableInfo>, UnionMember<7, Shared::AvatarSkillTableInfo>,
                             UnionMember<8, Shared::AvatarLevelTableInfo>, UnionMember<9, Shared::AvatarTableInfo>,
                             UnionMember<10, Shared::BuildingInfoTableInfo>, UnionMember<11, Shared::RoomInfoTableInfo>>;
};

}  // namespace MessagePack
