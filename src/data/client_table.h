/*
 * Turns the table envelopes of a login reply into client tables. One template does this for all of
 * them: it moves the rows, or the single row, out of an envelope into shared read-only storage and
 * hands that to the per-table base, which brings what is particular to the table, such as its join
 * step. The aliases pair each base with its envelope type, so another table needs a base, an
 * envelope and one more alias. The version and the owning registry are read from the TableMgr
 * singleton during construction, so both must already hold the values meant for the new tables.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/data/avatar_level_table_base.h"
#include "src/data/avatar_price_table_base.h"
#include "src/data/avatar_skill_table_base.h"
#include "src/data/avatar_table_base.h"
#include "src/data/buff_table_base.h"
#include "src/data/building_info_table_base.h"
#include "src/data/common_land_table_base.h"
#include "src/data/config_fish_synthetic_table_base.h"
#include "src/data/config_quest_table_base.h"
#include "src/data/config_table_base.h"
#include "src/data/config_town_table_base.h"
#include "src/data/ebike_result_table_base.h"
#include "src/data/ebike_spot_table_base.h"
#include "src/data/event_info_table_base.h"
#include "src/data/fish_synthetic_table_base.h"
#include "src/data/fishing_spot_table_base.h"
#include "src/data/goods_table_base.h"
#include "src/data/house_object_table_base.h"
#include "src/data/house_store_table_base.h"
#include "src/data/inventory_level_table_base.h"
#include "src/data/item_price_table_base.h"
#include "src/data/item_table_base.h"
#include "src/data/picture_address_table_base.h"
#include "src/data/quest_event_table_base.h"
#include "src/data/quest_man_table_base.h"
#include "src/data/quest_table_base.h"
#include "src/data/quiz_table_base.h"
#include "src/data/ranking_type_to_fish_table_base.h"
#include "src/data/room_info_table_base.h"
#include "src/data/table_mgr.h"
#include "src/data/town_valid_info_base.h"
#include "src/data/trail_spot_table_base.h"
#include "src/net/messages/avatar_level_table_info.h"
#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/avatar_skill_spec.h"
#include "src/net/messages/avatar_spec.h"
#include "src/net/messages/buff_spec.h"
#include "src/net/messages/building_info_spec.h"
#include "src/net/messages/common_land_spec.h"
#include "src/net/messages/config_fish_synthetic_spec.h"
#include "src/net/messages/config_quest_spec.h"
#include "src/net/messages/config_spec.h"
#include "src/net/messages/config_town_spec.h"
#include "src/net/messages/ebike_result_spec.h"
#include "src/net/messages/ebike_spot_spec.h"
#include "src/net/messages/event_info_spec.h"
#include "src/net/messages/fish_synthetic_spec.h"
#include "src/net/messages/fishing_spot_spec.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/goods_spec.h"
#include "src/net/messages/house_object_spec.h"
#include "src/net/messages/inventory_level_spec.h"
#include "src/net/messages/item_price_spec.h"
#include "src/net/messages/item_spec.h"
#include "src/net/messages/picture_address_spec.h"
#include "src/net/messages/quest_event_spec.h"
#include "src/net/messages/quest_man_spec.h"
#include "src/net/messages/quest_spec.h"
#include "src/net/messages/quiz_spec.h"
#include "src/net/messages/rankingtypeto_fish_spec.h"
#include "src/net/messages/room_info_spec.h"
#include "src/net/messages/town_valid_info_spec.h"
#include "src/net/messages/trail_spot_spec.h"

namespace zarvo::vrell::Table {

namespace detail {

// The envelope's rows, or its one row, moved out without copying a row.
template <class TSpec>
std::shared_ptr<const std::vector<TSpec>> TakeRows(Shared::GameTableInfo_List<TSpec>&& info) {
  // An envelope without rows is kept apart from one with an empty list: the first gives a null
  // pointer, the second a valid pointer to a vector of size zero. The table base receives
  // whichever it is.
  if (!info.rows) return nullptr;
  // The vector's contents change hands here, so an envelope can feed one table only. The new
  // vector is const, so it never grows or reallocates, and pointers into it, such as the row
  // pointers a key map holds, stay valid as long as the vector lives.
  return std::make_shared<const std::vector<TSpec>>(std::move(*info.rows));
}
// Overload resolution on the envelope's kind picks between the two functions. A list envelope
// gives a pointer to a vector, which the keyed and list bases take; a spec envelope gives a
// pointer to one row, which the single-row bases take. Pairing a base with the wrong kind of
// envelope therefore fails to compile.
template <class TSpec>
std::shared_ptr<const TSpec> TakeRows(Shared::GameTableInfo_Spec<TSpec>&& info) {
  // As with a list, a missing row becomes a null pointer rather than a default-constructed row.
  if (!info.spec) return nullptr;
  // The row is moved to its own shared allocation, so it outlives the envelope and lasts as long
  // as some holder keeps the pointer.
  return std::make_shared<const TSpec>(std::move(*info.spec));
}

}  // namespace detail

// A client table: the per-table base TBase over the rows of its envelope TInfo
// from the login reply's set, in the table manager's version, in group
// Common, owned by the table manager's registry. The envelope's own version
// and group are not read.
template <class TBase, class TInfo>
class ClientTable final : public TBase {
 public:
  using TableSelf = ClientTable;
  using TableParent = TBase;

  // TInfo is a parameter of the class, not deduced here, so this takes rvalues only and a caller
  // has to give its envelope up with std::move. The registry is passed on as a raw pointer, so a
  // table does not keep its registry alive.
  explicit ClientTable(TInfo&& info)
      : TBase(detail::TakeRows(std::move(info)), TableMgr::Instance().major_table_version,
              Shared::eStaticTableGroup::Common, TableMgr::Instance().game_table_mgr.get()) {}

  // Inside the class the bare name ClientTable means this very instantiation, so tables with
  // different base and envelope pairs ask for different types. The class is final, so no subclass
  // can inherit this answer.
  Shared::TableType GetTableType() const override { return Shared::TableType::Of<ClientTable>(); }
};

// The client tables of the login reply's set.
using ItemTable = ClientTable<Shared::ItemTableBase, Shared::ItemTableInfo>;
using ConfigTownTable = ClientTable<Shared::ConfigTownTableBase, Shared::ConfigTownTableInfo>;
using Item_PriceTable = ClientTable<Shared::ItemPriceTableBase, Shared::ItemPriceTableInfo>;
using GoodsTable = ClientTable<Shared::GoodsTableBase, Shared::GoodsTableInfo>;
using AvatarSkillTable = ClientTable<Shared::AvatarSkillTableBase, Shared::AvatarSkillTableInfo>;
using AvatarLevelTable = ClientTable<Shared::AvatarLevelTableBase, Shared::AvatarLevelTableInfo>;
using AvatarTable = ClientTable<Shared::AvatarTableBase, Shared::AvatarTableInfo>;
using CommonLandTable = ClientTable<Shared::CommonLandTableBase, Shared::CommonLandTableInfo>;
using TownValidInfoTable = ClientTable<Shared::TownValidInfoBase, Shared::TownValidInfoTableInfo>;
using BuildingInfoTable = ClientTable<Shared::BuildingInfoTableBase, Shared::BuildingInfoTableInfo>;
using RoomInfoTable = ClientTable<Shared::RoomInfoTableBase, Shared::RoomInfoTableInfo>;
using QuestTable = ClientTable<Shared::QuestTableBase, Shared::QuestTableInfo>;
using QuizTable = ClientTable<Shared::QuizTableBase, Shared::QuizTableInfo>;
using PictureAddressTable = ClientTable<Shared::PictureAddressTableBase, Shared::PictureAddressTableInfo>;
using QuestManTable = ClientTable<Shared::QuestManTableBase, Shared::QuestManTableInfo>;
using BuffTable = ClientTable<Shared::BuffTableBase, Shared::BuffTableInfo>;
using TrailSpotTable = ClientTable<Shared::TrailSpotTableBase, Shared::TrailSpotTableInfo>;
using QuestEventTable = ClientTable<Shared::QuestEventTableBase, Shared::QuestEventTableInfo>;
using ConfigTable = ClientTable<Shared::ConfigTableBase, Shared::ConfigTableInfo>;
using ConfigQuestTable = ClientTable<Shared::ConfigQuestTableBase, Shared::ConfigQuestTableInfo>;
using Inventory_LevelTable = ClientTable<Shared::InventoryLevelTableBase, Shared::InventoryLevelTableInfo>;
using AvatarPriceTable = ClientTable<Shared::AvatarPriceTableBase, Shared::AvatarPriceTableInfo>;
using Fishing_SpotTable = ClientTable<Shared::FishingSpotTableBase, Shared::FishingSpotTableInfo>;
using RankingTypeToFishTable = ClientTable<Shared::RankingTypeToFishTableBase, Shared::RankingTypeToFishTableInfo>;
using EBike_SpotTable = ClientTable<Shared::EBikeSpotTableBase, Shared::EBikeSpotTableInfo>;
using Event_InfoTable = ClientTable<Shared::EventInfoTableBase, Shared::EventInfoTableInfo>;
using ConfigFishSyntheticTable = ClientTable<Shared::ConfigFishSyntheticTableBase, Shared::ConfigFishSyntheticTableInfo>;
using House_ObjectTable = ClientTable<Shared::House_ObjectTableBase, Shared::HouseObjectTableInfo>;
// The yard shop buys an object under its store row.
using House_StoreTable = ClientTable<Shared::House_StoreTableBase, Shared::HouseStoreTableInfo>;
using EBike_ResultTable = ClientTable<Shared::EBikeResultTableBase, Shared::EBikeResultTableInfo>;

}  // namespace zarvo::vrell::Table

// The fish-synthesis table's client class stands outside the table namespace.
using FishSynthetic_Table = zarvo::vrell::Table::ClientTable<Shared::FishSyntheticTableBase, Shared::FishSyntheticTableInfo>;
