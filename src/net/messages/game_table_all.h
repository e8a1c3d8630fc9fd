/*
 * Gathers the static tables into one value, with one typed member per table, and describes it to
 * the codec through Fields(), which pairs each wire key with a member pointer. Reading and writing
 * both follow that list, so a table travels because it is listed there, not because it is declared
 * as a member. The list is long and reaches the codec of each envelope, so the template code is
 * declared extern at the end and split into parts. A compile-time check beside those declarations
 * keeps their number in step with the codec's layout.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/codec.h"
#include "src/net/field.h"
#include "src/net/messages/avatar_level_table_info.h"
#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/avatar_skill_spec.h"
#include "src/net/messages/avatar_spec.h"
#include "src/net/messages/buff_spec.h"
#include "src/net/messages/building_info_spec.h"
#include "src/net/messages/common_land_spec.h"
#include "src/net/messages/config_battle_spec.h"
#include "src/net/messages/config_fish_synthetic_spec.h"
#include "src/net/messages/config_house_spec.h"
#include "src/net/messages/config_quest_spec.h"
#include "src/net/messages/config_spec.h"
#include "src/net/messages/config_town_spec.h"
#include "src/net/messages/const_game_spec.h"
#include "src/net/messages/ebike_result_spec.h"
#include "src/net/messages/ebike_spot_spec.h"
#include "src/net/messages/event_info_spec.h"
#include "src/net/messages/fish_synthetic_result_parts_spec.h"
#include "src/net/messages/fish_synthetic_result_spec.h"
#include "src/net/messages/fish_synthetic_spec.h"
#include "src/net/messages/fishing_spot_spec.h"
#include "src/net/messages/goods_spec.h"
#include "src/net/messages/house_bean_info_spec.h"
#include "src/net/messages/house_bean_result_spec.h"
#include "src/net/messages/house_buff_spec.h"
#include "src/net/messages/house_extend_spec.h"
#include "src/net/messages/house_interior_spec.h"
#include "src/net/messages/house_level_spec.h"
#include "src/net/messages/house_object_spec.h"
#include "src/net/messages/house_store_spec.h"
#include "src/net/messages/inventory_level_spec.h"
#include "src/net/messages/item_price_spec.h"
#include "src/net/messages/item_spec.h"
#include "src/net/messages/picture_address_spec.h"
#include "src/net/messages/quest_event_spec.h"
#include "src/net/messages/quest_man_spec.h"
#include "src/net/messages/quest_spec.h"
#include "src/net/messages/quiz_spec.h"
#include "src/net/messages/randombox_spec.h"
#include "src/net/messages/rankingtypeto_fish_spec.h"
#include "src/net/messages/room_info_spec.h"
#include "src/net/messages/roulette_info_spec.h"
#include "src/net/messages/roulette_reward_spec.h"
#include "src/net/messages/town_valid_info_spec.h"
#include "src/net/messages/trail_spot_spec.h"

namespace Shared {

// The set of static tables that the account login reply carries, with its
// major version: one envelope per table, each absent when the servers send
// none. The writer emits every key in this order; the reader takes them in
// any order and skips keys it does not know.
struct GameTableAll {
  // Static, so it is no part of an instance's data and has no entry in Fields().
  static constexpr std::string_view kTypeName = "GameTableAll";
  // The field codecs are compiled in this many units, game_table_all_codec_part*.cc.
  static constexpr std::size_t kCodecParts = 3;

  // Version of the set as a whole; each envelope has a table_version of its own besides. It is a
  // plain integer and not an optional, so a set that was never given a version holds 0, and the
  // member alone cannot tell that from a version 0 that was sent.
  std::int32_t major_table_version = 0;
  // Absence has more than one level. For a list envelope, an empty optional here means no
  // envelope, an envelope whose rows are empty came without its list, and a list of zero rows is a
  // table that is present but has nothing in it; Datums() gives null for the second case and a
  // valid pointer for the third. The envelope lives inside the set, so a pointer from Datums()
  // must not outlive the set or a reassignment of the member.
  std::optional<ConfigTableInfo> config_table;
  // The position here is not the key in the table-info union. Goods comes before const_game in
  // this set, yet the union numbers const_game 1 and goods 2.
  std::optional<GoodsTableInfo> goods_table;
  std::optional<ConstGameTableInfo> const_game_table;
  // Not a member of the table-info union, so this envelope would be written as nil if it were held
  // as GameTableInfoBase. Here it is held by its own type and is written in full.
  std::optional<ConfigBattleTableInfo> config_battle_table;
  std::optional<ItemTableInfo> item_table;
  std::optional<ItemPriceTableInfo> item_price_table;
  std::optional<AvatarSkillTableInfo> avatar_skill_table;
  std::optional<AvatarLevelTableInfo> avatar_level_table;
  std::optional<AvatarTableInfo> avatar_table;
  std::optional<BuildingInfoTableInfo> building_info_table;
  std::optional<RoomInfoTableInfo> room_info_table;
  std::optional<TownValidInfoTableInfo> town_valid_info_table;
  std::optional<ConfigTownTableInfo> config_town_table;
  // From this table down to the last, none of the envelopes has a key in the table-info union.
  // Keep them in members of their own type, because through the base they would travel as nil.
  std::optional<CommonLandTableInfo> common_land_table;
  std::optional<QuestTableInfo> quest_table;
  std::optional<QuizTableInfo> quiz_table;
  std::optional<QuestManTableInfo> quest_man_table;
  std::optional<ConfigQuestTableInfo> config_quest_table;
  std::optional<PictureAddressTableInfo> picture_address_table;
  std::optional<QuestEventTableInfo> quest_event_table;
  std::optional<TrailSpotTableInfo> trail_spot_table;
  std::optional<BuffTableInfo> buff_table;
  std::optional<InventoryLevelTableInfo> inventory_level_table;
  std::optional<AvatarPriceTableInfo> avatar_price_table;
  std::optional<FishingSpotTableInfo> fishing_spot_table;
  // The member repeats the wire key letter for letter, with its words run together, while the type
  // name separates them by capitals. The string in Fields() is what the servers see, so do not
  // respell it to match the type.
  std::optional<RankingTypeToFishTableInfo> rankingtypeto_fish_table;
  std::optional<FishSyntheticTableInfo> fish_synthetic_table;
  std::optional<ConfigFishSyntheticTableInfo> config_fish_synthetic_table;
  std::optional<EBikeSpotTableInfo> ebike_spot_table;
  std::optional<EBikeResultTableInfo> ebike_result_table;
  std::optional<EventInfoTableInfo> event_info_table;
  std::optional<FishSyntheticResultTableInfo> fish_synthetic_result_table;
  std::optional<RandomBoxTableInfo> randombox_table;
  std::optional<RouletteInfoTableInfo> roulette_info_table;
  std::optional<RouletteRewardTableInfo> roulette_reward_table;
  std::optional<ConfigHouseTableInfo> config_house_table;
  std::optional<HouseObjectTableInfo> house_object_table;
  std::optional<HouseStoreTableInfo> house_store_table;
  std::optional<HouseBeanInfoTableInfo> house_bean_info_table;
  std::optional<HouseExtendTableInfo> house_extend_table;
  // Stands apart from the other fish_synthetic tables, and Fields() lists it at the same place.
  // The written order comes from Fields(), so moving this declaration alone would not change the
  // message.
  std::optional<FishSyntheticResultPartsTableInfo> fish_synthetic_result_parts_table;
  std::optional<HouseBeanResultTableInfo> house_bean_result_table;
  std::optional<HouseInteriorTableInfo> house_interior_table;
  std::optional<HouseLevelTableInfo> house_level_table;
  // Last of 45 tables, which with the version make 46 entries in Fields(). The struct has no
  // constructors and is an aggregate, so positional initialisation follows the declaration order:
  // a table inserted in the middle shifts the initialisers after it, one added at the end does
  // not.
  std::optional<HouseBuffTableInfo> house_buff_table;

  // Needs no instance: the member pointers are constants that the codec can apply to whichever set
  // it reads or writes. The return type is deduced because it depends on the type of each listed
  // member.
  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = GameTableAll;
    // A new table needs its include, its member and an entry here; without the entry the code
    // still compiles, but the table is neither written nor read. The string and the pointer are
    // not checked against each other either, so compare both halves of a pair when copying a line.
    return MessagePack::FieldList{Field("major_table_version", &T::major_table_version),
                                  Field("config_table", &T::config_table),
                                  Field("goods_table", &T::goods_table),
                                  Field("const_game_table", &T::const_game_table),
                                  Field("config_battle_table", &T::config_battle_table),
                                  Field("item_table", &T::item_table),
                                  Field("item_price_table", &T::item_price_table),
                                  Field("avatar_skill_table", &T::avatar_skill_table),
                                  Field("avatar_level_table", &T::avatar_level_table),
                                  Field("avatar_table", &T::avatar_table),
                                  Field("building_info_table", &T::building_info_table),
                                  Field("room_info_table", &T::room_info_table),
                                  Field("town_valid_info_table", &T::town_valid_info_table),
                                  Field("config_town_table", &T::config_town_table),
                                  Field("common_land_table", &T::common_land_table),
                                  Field("quest_table", &T::quest_table),
                                  Field("quiz_table", &T::quiz_table),
                                  Field("quest_man_table", &T::quest_man_table),
                                  Field("config_quest_table", &T::config_quest_table),
                                  Field("picture_address_table", &T::picture_address_table),
                                  Field("quest_event_table", &T::quest_event_table),
                                  Field("trail_spot_table", &T::trail_spot_table),
                                  Field("buff_table", &T::buff_table),
                                  Field("inventory_level_table", &T::inventory_level_table),
                                  Field("avatar_price_table", &T::avatar_price_table),
                                  Field("fishing_spot_table", &T::fishing_spot_table),
                                  Field("rankingtypeto_fish_table", &T::rankingtypeto_fish_table),
                                  Field("fish_synthetic_table", &T::fish_synthetic_table),
                                  Field("config_fish_synthetic_table", &T::config_fish_synthetic_table),
                                  Field("ebike_spot_table", &T::ebike_spot_table),
                                  Field("ebike_result_table", &T::ebike_result_table),
                                  Field("event_info_table", &T::event_info_table),
                                  Field("fish_synthetic_result_table", &T::fish_synthetic_result_table),
                                  Field("randombox_table", &T::randombox_table),
                                  Field("roulette_info_table", &T::roulette_info_table),
                                  Field("roulette_reward_table", &T::roulette_reward_table),
                                  Field("config_house_table", &T::config_house_table),
                                  Field("house_object_table", &T::house_object_table),
                                  Field("house_store_table", &T::house_store_table),
                                  Field("house_bean_info_table", &T::house_bean_info_table),
                                  Field("house_extend_table", &T::house_extend_table),
                                  Field("fish_synthetic_result_parts_table", &T::fish_synthetic_result_parts_table),
                                  Field("house_bean_result_table", &T::house_bean_result_table),
                                  Field("house_interior_table", &T::house_interior_table),
                                  Field("house_level_table", &T::house_level_table),
                                  Field("house_buff_table", &T::house_buff_table)};
  }
};

}  // namespace Shared

namespace MessagePack {

// The set reaches every static table's codec: compiled once, in
// game_table_all_codec*.cc, and called there from every other unit.
extern template struct RecordFormatter<Shared::GameTableAll>;
// Parts are numbered from 0, so three parts end at index 2. Each extern declaration keeps the
// including units from instantiating that part themselves, and it relies on exactly one unit
// holding the matching explicit instantiation; without that unit the program does not link.
extern template struct RecordPart<Shared::GameTableAll, 0>;
extern template struct RecordPart<Shared::GameTableAll, 1>;
extern template struct RecordPart<Shared::GameTableAll, 2>;
// Compares the layout's part count with the number of declarations above. Were the layout to give
// 4 parts, the build would stop here until a declaration for index 3, a unit that instantiates it
// and the number in this check were added.
static_assert(RecordInfo<Shared::GameTableAll>::Layout::kParts == 3, "one declaration and one unit per part");

}  // namespace MessagePack
