/*
 * Builds the complete set of game tables for the development server in memory, from constants and
 * small row helpers, with no file read. DevTables fills one GameTableAll from top to bottom,
 * wrapping rows in table records through ListOf and SpecOf, then passes the set to the quest,
 * fishing, synthesis and economy code for their tables. Rows refer to each other by id: buildings
 * name rooms, prices name avatars and currencies, and store rows name yard objects by bundle and
 * colour, so an id changed in one place must change in the others. Nothing is cached here; each
 * call builds a fresh set.
 */
#include "devserver/dev_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/economy_answers.h"
#include "devserver/fishing_hub.h"
#include "devserver/friend_answers.h"
#include "devserver/quest_answers.h"
#include "devserver/synthetic_answers.h"

namespace devserver {

namespace {

// The caller names TInfo, which can't be deduced from the argument, while TRows follows from the
// rows passed. Rows come in by value and are moved on, so a caller that passes its vector with
// std::move avoids a copy. The returned optional always holds a table, even when the rows are
// empty.
template <class TInfo, class TRows>
std::optional<TInfo> ListOf(TRows rows) {
  TInfo info;
  info.table_version = 1;
  info.group = Shared::eStaticTableGroup::Server;
  info.rows = std::move(rows);
  return info;
}

// The counterpart of ListOf for tables that hold a single record in spec instead of a list in
// rows.
template <class TInfo, class TSpec>
std::optional<TInfo> SpecOf(TSpec spec) {
  TInfo info;
  info.table_version = 1;
  info.group = Shared::eStaticTableGroup::Server;
  info.spec = std::move(spec);
  return info;
}

// What the four values mean depends on the type: the Energy row uses all of them, while Speed and
// Fishing fill only the first and pass 0 for the rest.
Shared::avatar_skill_spec Skill(std::uint8_t no, Shared::eAvatarSkillType type, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  Shared::avatar_skill_spec row;
  row.no = no;
  row.type = type;
  row.value_1 = v1;
  row.value_2 = v2;
  row.value_3 = v3;
  row.value_4 = v4;
  return row;
}

Shared::goods_spec Goods(std::uint32_t id) {
  Shared::goods_spec row;
  row.id = id;
  return row;
}

// exp is the step to this level and sumexp the running total; nothing here checks that they agree.
// Level 3 has a step of 200 on top of level 2's total of 100, hence 300. Levels start at 1, which
// gives a weight_energy of 0; a level of 0 would give -1.
Shared::avatar_level_spec Level(std::uint16_t level, std::int64_t exp, std::int64_t sumexp) {
  Shared::avatar_level_spec row;
  row.no = level;
  row.level = level;
  row.exp = exp;
  row.sumexp = sumexp;
  row.weight_energy = static_cast<float>(level - 1);
  return row;
}

Shared::avatar_price_spec Price(std::uint16_t no, std::uint32_t avatar_id, std::uint32_t goods_id, std::int64_t cost,
                                std::uint8_t special) {
  Shared::avatar_price_spec row;
  row.no = no;
  row.avatar_id = avatar_id;
  // Cost, type and id are parallel lists: entry 0 of each together describes one payment, so they
  // must keep the same length.
  row.cost = std::vector{cost};
  row.cost_type = std::vector{Shared::eCostType::Goods};
  row.cost_id = std::vector{goods_id};
  row.special = special;
  return row;
}

// The yard objects the shop shows: one a category, two flowers. Ids from 2000
// on, apart from the template kinds of the yard editor.
std::vector<Shared::house_object_spec> HouseObjects() {
  struct Row {
    std::uint32_t id;
    Shared::eHouseCategory category;
    std::int32_t x, y, z;
    std::uint8_t stack, on;
  };
  const Row rows[] = {{2001, Shared::eHouseCategory::Flower, 1, 1, 1, 0, 1},
                      {2002, Shared::eHouseCategory::Flower, 1, 1, 1, 0, 1},
                      {2003, Shared::eHouseCategory::Tree, 1, 2, 1, 0, 0},
                      {2004, Shared::eHouseCategory::Table, 2, 1, 2, 1, 0},
                      {2005, Shared::eHouseCategory::Bench, 2, 1, 1, 0, 0}};
  std::vector<Shared::house_object_spec> specs;
  for (const Row& r : rows) {
    Shared::house_object_spec spec;
    spec.id = r.id;
    // All objects share bundle 1, so the colour, such as "c2001", is what makes the bundle and
    // colour pair unique. A repeated colour would make two objects look the same to the store.
    spec.bundle = 1;
    spec.color = "c" + std::to_string(r.id);
    spec.string_id_name = "House_Object_Name_" + std::to_string(r.id);
    spec.string_id_desc = "House_Object_Desc_" + std::to_string(r.id);
    spec.location = Shared::eHouseLocation::Ground;
    spec.category = r.category;
    spec.x = r.x;
    spec.y = r.y;
    spec.z = r.z;
    spec.grid_stack = r.stack;
    spec.on = r.on;
    specs.push_back(spec);
  }
  return specs;
}

// The store sells each object for Qel under a store id of its own, found by
// the object's bundle and colour.
std::vector<Shared::house_store_spec> HouseStore() {
  std::vector<Shared::house_store_spec> rows;
  for (const auto& object : HouseObjects()) {
    Shared::house_store_spec row;
    // Object 2001 is sold under 12001. The offset keeps store ids clear of object ids as long as
    // the latter stay below 10000.
    row.buy_id = object.id + 10000;
    row.bundle = object.bundle;
    row.color = object.color;
    row.cost_type = std::vector{Shared::eCostType::Goods};
    row.cost_id = std::vector{kGoodsQel};
    // The first flower costs 30 and everything else 50. The element type is spelled out because
    // the literals are int and would otherwise deduce a vector of int.
    row.cost_price = std::vector<std::int64_t>{object.id == 2001 ? 30 : 50};
    row.max_count = 10;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

// Both the avatar table and the price table are built from this list, so a new row here adds the
// avatar and its price together.
std::vector<Shared::avatar_price_spec> DevAvatarPrices() {
  return {Price(1, 1, kGoodsQel, 30, 0), Price(2, 2, kGoodsQel, 30, 0), Price(3, 3, kGoodsRocks, 10, 0),
          Price(4, kSpecialAvatar, kGoodsQel, 50, 1)};
}

Shared::GameTableAll DevTables() {
  Shared::GameTableAll set;
  set.major_table_version = 1;
  // The friend caps the login server holds players to.
  Shared::config_spec config;
  config.friends_list_max = static_cast<std::int32_t>(FriendAnswers::kMaxFriends);
  config.friends_invite_send_max = static_cast<std::int32_t>(FriendAnswers::kMaxRequests);
  config.friends_invite_receive_max = static_cast<std::int32_t>(FriendAnswers::kMaxRequests);
  config.friends_search_list_max = static_cast<std::int32_t>(FriendAnswers::kMaxSearchResults);
  // Days become minutes: one day is 24 * 60 = 1440.
  config.friends_invite_duedate = FriendAnswers::kRequestDays * 24 * 60;
  set.config_table = SpecOf<Shared::ConfigTableInfo>(config);
  // The two currencies; the world login reports a balance for each row.
  set.goods_table = ListOf<Shared::GoodsTableInfo>(std::vector{Goods(kGoodsQel), Goods(kGoodsRocks)});
  // Energy: maximum, use, recovery and recovery at home; speed; fishing.
  set.avatar_skill_table = ListOf<Shared::AvatarSkillTableInfo>(
      std::vector{Skill(1, Shared::eAvatarSkillType::Energy, 100, 1, 2, 5),
                  Skill(2, Shared::eAvatarSkillType::Speed, 5, 0, 0, 0),
                  Skill(3, Shared::eAvatarSkillType::Fishing, 10, 0, 0, 0)});
  set.avatar_level_table = ListOf<Shared::AvatarLevelTableInfo>(
      std::vector{Level(1, 0, 0), Level(2, 100, 100), Level(3, 200, 300)});
  std::vector<Shared::avatar_spec> avatars;
  // One avatar row is made for each price row, so a second price for the same avatar would also
  // produce a duplicate avatar id.
  for (const Shared::avatar_price_spec& price : DevAvatarPrices()) {
    Shared::avatar_spec avatar;
    avatar.id = price.avatar_id;
    avatar.name = "Avatar " + std::to_string(price.avatar_id);
    avatars.push_back(std::move(avatar));
  }
  set.avatar_table = ListOf<Shared::AvatarTableInfo>(std::move(avatars));
  set.avatar_price_table = ListOf<Shared::AvatarPriceTableInfo>(DevAvatarPrices());
  Shared::buff_spec province;
  province.no = 1;
  province.type = Shared::eBuffType::Province;
  province.energy_up = 20;
  province.speed_up = 1;
  province.fishing_up = 5;
  set.buff_table = ListOf<Shared::BuffTableInfo>(std::vector{province});
  // The town square (building 11) and the world around it.
  Shared::room_info_spec square;
  // Room 1 is the number that the buildings below use as room_id or parent_room_id.
  square.id = 1;
  square.type = Shared::eRoomtype::Field;
  // The partner bank on the square, a building with a room of its own.
  Shared::room_info_spec bank_hall;
  bank_hall.id = kBankBuilding;
  bank_hall.type = Shared::eRoomtype::Building;
  // The yard behind a house, a room of its own.
  Shared::room_info_spec yard_room;
  yard_room.id = kYardBuilding;
  yard_room.type = Shared::eRoomtype::BuildingPrivate;
  set.room_info_table = ListOf<Shared::RoomInfoTableInfo>(std::vector{square, bank_hall, yard_room});
  // The outermost building: it is the one row here that sets no parent room, and its type keeps
  // the default.
  Shared::building_info_spec world;
  world.id = 11;
  world.room_id = 1;
  Shared::building_info_spec bank;
  bank.id = kBankBuilding;
  bank.type = Shared::eBuildingType::Bank;
  bank.room_id = kBankBuilding;
  bank.parent_room_id = 1;
  // Room and parent room are both 1, so the temple stands on the square without an interior. The
  // lucky box, the centre and the dump site follow the same pattern, unlike the bank and the yard,
  // whose room_id is their own building number.
  Shared::building_info_spec temple;
  temple.id = kTempleBuilding;
  temple.type = Shared::eBuildingType::BlessTemple;
  temple.room_id = 1;
  temple.parent_room_id = 1;
  Shared::building_info_spec lucky_box;
  lucky_box.id = kLuckyBoxBuilding;
  lucky_box.type = Shared::eBuildingType::LuckyBox;
  lucky_box.room_id = 1;
  lucky_box.parent_room_id = 1;
  Shared::building_info_spec centre;
  centre.id = kAgroFisheryBuilding;
  centre.type = Shared::eBuildingType::AgroFisheryMarket;
  centre.room_id = 1;
  centre.parent_room_id = 1;
  Shared::building_info_spec dump_site;
  dump_site.id = kDumpSiteBuilding;
  dump_site.type = Shared::eBuildingType::DumpSite;
  dump_site.room_id = 1;
  dump_site.parent_room_id = 1;
  Shared::building_info_spec yard;
  yard.id = kYardBuilding;
  yard.type = Shared::eBuildingType::Yard;
  yard.room_id = kYardBuilding;
  yard.parent_room_id = 1;
  std::vector<Shared::building_info_spec> buildings{world, bank, temple, lucky_box, centre, dump_site, yard};
  // The eight towns stand on the square; a town's building number is its area.
  for (std::uint32_t area = 0; area < 8; ++area) {
    // Towns take the building ids 0 to 7, so no other building may use a number in that range.
    Shared::building_info_spec town;
    town.id = area;
    town.type = Shared::eBuildingType::Town;
    town.room_id = 1;
    town.parent_room_id = 1;
    buildings.push_back(town);
  }
  set.building_info_table = ListOf<Shared::BuildingInfoTableInfo>(std::move(buildings));
  // What the mail and the boxes give, none of it kept in the bag.
  const auto item = [](std::uint32_t id, Shared::eItemType type) {
    Shared::item_spec row;
    row.id = id;
    row.string_id_name = "Item_" + std::to_string(id) + "_name";
    row.string_id_desc = "Item_" + std::to_string(id) + "_desc";
    row.type = type;
    row.storage = 1;
    return row;
  };
  set.item_table = ListOf<Shared::ItemTableInfo>(
      std::vector{item(kBlessTicket, Shared::eItemType::Bless_Ticket), item(kEnergyDrink, Shared::eItemType::Energy)});
  Shared::item_price_spec ticket;
  ticket.no = 1;
  ticket.item_id = kBlessTicket;
  ticket.price = kWishPrice;
  ticket.cost_type = Shared::eCostType::Goods;
  ticket.cost_id = kGoodsQel;
  set.item_price_table = ListOf<Shared::ItemPriceTableInfo>(std::vector{ticket});
  // Town A: a street of four lots and a common garden; town B: forty lots;
  // town D: four streets of eight lots and a common row at the bottom.
  Shared::config_town_spec town;
  // The maxima are exclusive bounds: area 0 spans x 0 to 7 and y 0 to 3. Areas 0, 1 and 3 are
  // towns A, B and D; the strips below must stay inside these sizes.
  town.area_0_max_x = 8;
  town.area_0_max_y = 4;
  town.area_1_max_x = 10;
  town.area_1_max_y = 4;
  town.area_3_max_x = 10;
  town.area_3_max_y = 6;
  set.config_town_table = SpecOf<Shared::ConfigTownTableInfo>(town);
  std::vector<Shared::town_valid_info_spec> lots;
  std::vector<Shared::common_land_spec> common;
  // Adds one horizontal run of cells to either list; it is a template because lots and common land
  // are different row types with the same fields. end_x is exclusive, and ids count from 1
  // separately in each list.
  const auto strip = []<class T>(std::vector<T>& rows, std::uint16_t area, std::uint16_t y, std::uint16_t begin_x,
                                  std::uint16_t end_x) {
    T row;
    row.id = static_cast<std::uint32_t>(rows.size() + 1);
    row.area = area;
    row.y = y;
    row.begin_x = begin_x;
    row.end_x = end_x;
    rows.push_back(row);
  };
  // Covers x 1, 2, 3 and 4, the four lots; the garden on the next line covers x 5 and 6 one row
  // further down.
  strip(lots, 0, 1, 1, 5);
  strip(common, 0, 2, 5, 7);
  // Four rows of x 0 to 9 make the forty lots.
  for (std::uint16_t y = 0; y < 4; ++y) strip(lots, 1, y, 0, 10);
  // Rows 1 to 4 with x 1 to 8 give 32 lots, leaving a free border at the sides and top; row 5 is
  // the common one.
  for (std::uint16_t y = 1; y < 5; ++y) strip(lots, 3, y, 1, 9);
  strip(common, 3, 5, 0, 10);
  set.town_valid_info_table = ListOf<Shared::TownValidInfoTableInfo>(std::move(lots));
  set.common_land_table = ListOf<Shared::CommonLandTableInfo>(std::move(common));
  // The identity card's NFT may be requested for years to come.
  Shared::config_quest_spec quest_config;
  quest_config.nft_domincard_start_date = engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  quest_config.nft_domincard_end_date = engine::DateTime(2100, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  set.config_quest_table = SpecOf<Shared::ConfigQuestTableInfo>(std::move(quest_config));
  DevQuests::AddTables(set);
  // HouseStore calls HouseObjects again for itself; both calls return the same rows, so the
  // bundles and colours in the two tables match.
  set.house_object_table = ListOf<Shared::HouseObjectTableInfo>(HouseObjects());
  set.house_store_table = ListOf<Shared::HouseStoreTableInfo>(HouseStore());
  // These calls write into the set directly. A table assigned after them replaces whatever they
  // stored in the same field, so the order matters when one is added.
  AddFishingTables(set);
  AddSyntheticTables(set);
  AddEconomyTables(set);
  // Riders sit facing east and get off beside the bike.
  Shared::ebike_spot_spec spot;
  spot.id = kEBikeSpot;
  spot.area_no = 1;
  spot.spot_id = 1;
  // The bike stands at x 12, z 6 and the rider gets off at x 10, z 6, two units away along x.
  spot.ebike_x = 12;
  spot.ebike_z = 6;
  spot.ebike_dir_y = 90;
  spot.exit_x = 10;
  spot.exit_z = 6;
  set.ebike_spot_table = ListOf<Shared::EBikeSpotTableInfo>(std::vector{spot});
  return set;
}

}  // namespace devserver
