#include "src/data/table_mgr.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/application.h"
#include "platform/ui/utf8_char.h"
#include "src/data/client_table.h"
#include "src/data/csv_data.h"
#include "src/data/csv_parser.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::Table {
namespace {

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t code = engine::ui::PopUtf8Char(text).code;
    if (code > 0xFFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

bool IsHangulSyllable(char16_t c) { return c >= u'\uAC00' && c <= u'\uD7A3'; }

// The text without the code units that fail keep.
template <class Keep>
std::u16string Reduced(const std::u16string& text, Keep keep) {
  std::u16string kept;
  std::ranges::copy_if(text, std::back_inserter(kept), keep);
  return kept;
}

}  // namespace

void TableMgr::Initialize() {
  game_table_mgr = std::make_unique<GameTableManager>();
  dicQuestSpecDatas.clear();
}

namespace {

using Made = std::vector<std::shared_ptr<Shared::GameTableBase<>>>;

// Makes the client table TTable of the envelope and registers it; an absent
// envelope makes nothing.
template <class TTable, class TInfo>
void Register(GameTableManager& registry, std::optional<TInfo>& info, Made& made) {
  if (!info) return;
  auto table = std::make_shared<TTable>(std::move(*info));
  info.reset();
  registry.AddTable_ForClient(table);
  made.push_back(std::move(table));
}

// The player's goods and item rules read these rows of the registered
// tables: the goods ids in table order and the item rows by id.
void HandOverPlayerRows(const GameTableManager& registry) {
  std::vector<std::uint32_t> goods_ids;
  if (const auto goods = registry.Get<GoodsTable>()) {
    for (const Shared::goods_spec& row : goods->List()) goods_ids.push_back(row.id);
  }
  std::map<std::uint32_t, Shared::item_spec> item_rows;
  if (const auto items = registry.Get<ItemTable>()) {
    for (const Shared::item_spec& row : items->List()) item_rows.emplace(row.id, row);
  }
  Player::PlayerData::Instance().SetTableRows(std::move(goods_ids), std::move(item_rows));
}

}  // namespace

bool TableMgr::SetGameTableAllUpdate(Shared::GameTableAll& set) {
  if (!set.config_table) {
    HandOverPlayerRows(*game_table_mgr);
    return true;
  }
  // The set is registered into a copy that replaces the registry only when
  // every table was made and joined: a failure leaves the tables as they were.
  GameTableManager registry = *game_table_mgr;
  Made made;
  bool complete = true;
  try {
    Register<ItemTable>(registry, set.item_table, made);
    Register<ConfigTownTable>(registry, set.config_town_table, made);
    Register<Item_PriceTable>(registry, set.item_price_table, made);
    Register<GoodsTable>(registry, set.goods_table, made);
    Register<AvatarSkillTable>(registry, set.avatar_skill_table, made);
    Register<AvatarLevelTable>(registry, set.avatar_level_table, made);
    Register<AvatarTable>(registry, set.avatar_table, made);
    Register<CommonLandTable>(registry, set.common_land_table, made);
    Register<TownValidInfoTable>(registry, set.town_valid_info_table, made);
    Register<BuildingInfoTable>(registry, set.building_info_table, made);
    Register<RoomInfoTable>(registry, set.room_info_table, made);
    Register<QuestTable>(registry, set.quest_table, made);
    Register<QuizTable>(registry, set.quiz_table, made);
    Register<PictureAddressTable>(registry, set.picture_address_table, made);
    Register<QuestManTable>(registry, set.quest_man_table, made);
    Register<BuffTable>(registry, set.buff_table, made);
    Register<TrailSpotTable>(registry, set.trail_spot_table, made);
    Register<QuestEventTable>(registry, set.quest_event_table, made);
    Register<ConfigTable>(registry, set.config_table, made);
    Register<ConfigQuestTable>(registry, set.config_quest_table, made);
    Register<Inventory_LevelTable>(registry, set.inventory_level_table, made);
    Register<AvatarPriceTable>(registry, set.avatar_price_table, made);
    Register<Fishing_SpotTable>(registry, set.fishing_spot_table, made);
    Register<RankingTypeToFishTable>(registry, set.rankingtypeto_fish_table, made);
    Register<EBike_SpotTable>(registry, set.ebike_spot_table, made);
    Register<Event_InfoTable>(registry, set.event_info_table, made);
    Register<ConfigFishSyntheticTable>(registry, set.config_fish_synthetic_table, made);
    Register<FishSynthetic_Table>(registry, set.fish_synthetic_table, made);
    Register<House_ObjectTable>(registry, set.house_object_table, made);
    Register<House_StoreTable>(registry, set.house_store_table, made);
    // Only the tables made now: a join is not written to run twice on one table.
    for (const auto& table : made) table->TableJoin();
  } catch (const std::exception& e) {
    std::clog << "tables: the login reply's tables could not be registered: " << e.what() << '\n';
    complete = false;
  }
  // A half-made set is not kept: the login that brought it stops.
  if (complete) *game_table_mgr = std::move(registry);
  SetQuestData();
  if (complete) HandOverPlayerRows(*game_table_mgr);
  return complete;
}

void TableMgr::SetQuestData() {
  dicQuestSpecDatas.clear();
  quest_table_ = game_table_mgr->Get<QuestTable>();
  if (!quest_table_) return;
  for (const Shared::quest_spec& row : quest_table_->List()) dicQuestSpecDatas[row.quest_group].push_back(&row);
}

const Shared::quest_spec* TableMgr::GetQuestData(std::int32_t group_id, std::int16_t continue_num) const {
  const auto table = game_table_mgr->Get<QuestTable>();
  if (!table) return nullptr;
  for (const Shared::quest_spec& row : table->List()) {
    if (row.quest_group == group_id && row.quest_continue_num == continue_num) return &row;
  }
  return nullptr;
}

bool TableMgr::CheckBadWords(std::string_view input) const {
  if (!listBadWords) return false;
  const std::u16string text = ToUtf16(input);
  const std::u16string letters = Reduced(
      text, [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || IsHangulSyllable(c); });
  const std::u16string consonants =
      Reduced(text, [](char16_t c) { return (c >= u'\u3131' && c <= u'\u314E') || c == u'-' || IsHangulSyllable(c); });
  return std::ranges::any_of(*listBadWords, [&](const std::string& word) {
    // An empty row of the list would match every text and refuse every nickname.
    if (word.empty()) return false;
    const std::u16string units = ToUtf16(word);
    return text.find(units) != std::u16string::npos || letters.find(units) != std::u16string::npos ||
           consonants.find(units) != std::u16string::npos;
  });
}

bool TableMgr::SetBundleData(bool isLive) {
  // The desktop editor keeps one list per server kind.
  const bool editor = engine::Application::platform() == engine::RuntimePlatform::WindowsEditor;
  Data::CSVParser parser;
  parser.LoadLocalFile(editor ? (isLive ? "urlcontrol_release" : "urlcontrol_dev") : "urlcontrol");
  listBundleData.clear();
  for (const Data::CSVParser::Row& row : *parser.listInputData) {
    if (row.size() < 2) return false;
    listBundleData.push_back(row[1]);
  }
  return true;
}

namespace {

using Data::CSVParser;
using Row = CSVParser::Row;

// What a row handler found: nothing wrong, or why the table cannot be used.
using RowError = const char*;
constexpr RowError kRowRead = nullptr;
constexpr RowError kShortRow = "has too few cells";
constexpr RowError kBadCell = "has a cell that does not read as its type";
constexpr RowError kRepeatedKey = "repeats a key of an earlier row";

// Reads a file into the parser's rows; a file no bundle holds gives none.
const std::vector<Row>& Open(CSVParser& parser, const char* file) {
  parser.Clear();
  parser.LoadFile(file);
  if (!parser.strHeader) std::clog << "local tables: " << file << " is in no loaded bundle; it is empty\n";
  return *parser.listInputData;
}

// Empties a table and hands it the file's rows in order. A content error
// empties it again, so that no reader sees half a table.
template <class Clear, class Handle>
void LoadRows(CSVParser& parser, const char* file, Clear clear, Handle handle) {
  clear();
  const std::vector<Row>& rows = Open(parser, file);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (const RowError error = handle(rows[i])) {
      // Line 1 is the header.
      std::clog << "local tables: " << file << " line " << i + 2 << ' ' << error << "; the table is left empty\n";
      clear();
      return;
    }
  }
}

// Every row a record filed under its key; a row shorter than `min_cells` is
// left out and the others still count.
template <Data::CSVData Record, class Key>
void LoadRecords(CSVParser& parser, const char* file, Data::OrderedDictionary<Key, Record>& table,
                 Key Record::*key, std::size_t min_cells = 0) {
  LoadRows(parser, file, [&] { table.clear(); }, [&](const Row& row) {
    if (row.size() < min_cells) return kRowRead;
    Record record;
    if (!record.SetData(row)) return kBadCell;
    const Key at = record.*key;
    return table.try_emplace(at, std::move(record)).second ? kRowRead : kRepeatedKey;
  });
}

// Every row a record appended in file order.
template <Data::CSVData Record>
void LoadList(CSVParser& parser, const char* file, std::vector<Record>& list) {
  LoadRows(parser, file, [&] { list.clear(); }, [&](const Row& row) {
    Record record;
    if (!record.SetData(row)) return kBadCell;
    list.push_back(std::move(record));
    return kRowRead;
  });
}

// Key cell 0 to text cell 1.
void LoadPaths(CSVParser& parser, const char* file, Data::OrderedDictionary<std::string, std::string>& table) {
  LoadRows(parser, file, [&] { table.clear(); }, [&](const Row& row) {
    if (row.size() < 2) return kShortRow;
    return table.try_emplace(row[0], row[1]).second ? kRowRead : kRepeatedKey;
  });
}

// Key cell key to the number in cell 1; a row whose cell 1 is no number is
// left out.
void LoadNumbers(CSVParser& parser, const char* file, std::size_t key,
                 Data::OrderedDictionary<std::string, std::int32_t>& table) {
  LoadRows(parser, file, [&] { table.clear(); }, [&](const Row& row) {
    if (row.size() < 2) return kShortRow;
    std::int32_t number = 0;
    if (!Data::ReadCell(row, 1, number)) return kRowRead;
    if (row.size() <= key) return kShortRow;
    return table.try_emplace(row[key], number).second ? kRowRead : kRepeatedKey;
  });
}

// A record filled from all rows: made on the first load, then refilled in
// place so that readers holding it see the new values. A file that does not
// read leaves every value as it was.
template <Data::CSVData Record>
void LoadRecord(CSVParser& parser, const char* file, std::shared_ptr<Record>& record) {
  if (!record) record = std::make_shared<Record>();
  Record filled = *record;
  if (filled.SetData(Open(parser, file))) {
    *record = std::move(filled);
  } else {
    std::clog << "local tables: " << file << " is short or has a value that does not read; it is left unchanged\n";
  }
}

bool IsGameLive() {
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  return settings == nullptr || settings->IsGameLive();
}

}  // namespace

void TableMgr::SetLocalTable() {
  CSVParser parser;
  LoadRecords(parser, "Camera_Info", camera_info_table, &Data::CameraInfoTable::camera_id,
              Data::CameraInfoTable::kCells);

  if (!listBadWords) listBadWords = std::make_shared<std::vector<std::string>>();
  LoadRows(parser, "WordFilter", [&] { listBadWords->clear(); }, [&](const Row& row) {
    if (row.size() < 2) return kShortRow;
    listBadWords->push_back(row[1]);
    return kRowRead;
  });

  LoadRecords(parser, "QuestMan_Diallog_Info", questman_dialog_table, &Data::QuestManDialogTable::no);
  LoadRecords(parser, "QuestMan_Spot", questman_spot_table, &Data::QuestManSpotTable::no);
  LoadRecords(parser, "fish_grade_bg", fishhole_grade_table, &FishHoleGradeTable::no);
  LoadRecords(parser, "picture_address_local", picture_address_local_table, &Data::PictureAddressLocalTable::index);
  LoadRecords(parser, "Fish_Synthetic_Result_Parts_List", fish_synthetic_local_table,
              &Data::FishSyntheticLocalTable::index);
  LoadRecords(parser, "Guide_address_local", guide_local_table, &Data::GuideLocalTable::index);
  LoadRecords(parser, "SliderPop_Local", opening_slider_table, &Data::OpeningSlideTable::index);

  // Readers take a page's address by its row: the file keeps the pages in a
  // fixed order.
  LoadRows(
      parser, IsGameLive() ? "weburl" : "weburl_dev",
      [&] {
        listWebUrl.clear();
        listWebviewDatas.clear();
      },
      [&](const Row& row) {
        if (row.size() < 3) return kShortRow;
        std::uint32_t type = 0;
        if (!Data::ReadCell(row, 2, type)) return kBadCell;
        listWebUrl.push_back(row[1]);
        listWebviewDatas.emplace_back(row[1], type);
        return kRowRead;
      });

  LoadPaths(parser, "world_object_path", dicWorldObjectPath);
  LoadPaths(parser, "build_object_path", dicBuildObjectPath);
  LoadNumbers(parser, "Input_Object_Event", 2, dicObjectTouchEvent);
  LoadNumbers(parser, "npc_talk", 0, dicNpcTalk);

  // An advert's pictures: rows without an advert number or a picture are left
  // out; the flag is set by the exact text "1".
  LoadRows(parser, "VQ_AD_path", [&] { dicVQAdsPath.clear(); }, [&](const Row& row) {
    if (row.size() < 2) return kShortRow;
    std::int32_t id = 0;
    if (!Data::ReadCell(row, 1, id)) return kRowRead;
    if (row.size() < 3) return kShortRow;
    if (row[2].empty()) return kRowRead;
    if (row.size() < 4) return kShortRow;
    dicVQAdsPath[id].push_back({row[2], row[3] == "1"});
    return kRowRead;
  });

  // A row whose numbers do not read is left out; a later row of the same
  // advert replaces an earlier one.
  LoadRows(parser, "vq_ad_event", [&] { dicVQAdEventData.clear(); }, [&](const Row& row) {
    std::uint32_t numbers[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      if (row.size() <= i) return kShortRow;
      if (!Data::ReadCell(row, i, numbers[i])) return kRowRead;
    }
    if (row.size() < 4) return kShortRow;
    dicVQAdEventData.insert_or_assign(numbers[0], Data::VqAdEventData{numbers[0], numbers[1], numbers[2], row[3]});
    return kRowRead;
  });

  LoadList(parser, "vq_ads_object", listVqAdsObjects);
  LoadList(parser, "vq_ad_state", listVqAdStates);
  LoadList(parser, "vq_ads_world_object", listVqAdWorldObj);

  LoadRecord(parser, "commonconfig", configData);
  LoadRecord(parser, "Camera_Control_Data", cameraControlData);
  LoadRecord(parser, "bike_config", bikeGameData);

  // The e-bike gauge's score steps; a step that does not read counts as 0.
  LoadRows(parser, "bike_tank_totalscore", [&] { listScoreTotalValue.clear(); }, [&](const Row& row) {
    if (row.size() < 2) return kShortRow;
    std::int64_t score = 0;
    Data::ReadCell(row, 1, score);  // a step that does not read stays 0
    listScoreTotalValue.push_back(score);
    return kRowRead;
  });
}

}  // namespace zarvo::vrell::Table
