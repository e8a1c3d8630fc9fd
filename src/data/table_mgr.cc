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
#include "src/data/csv_parser.h"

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

}  // namespace

bool TableMgr::SetGameTableAllUpdate(Shared::GameTableAll& set) {
  if (!set.config_table) return true;
  GameTableManager& registry = *game_table_mgr;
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
    // Only the tables made now: a join is not written to run twice on one table.
    for (const auto& table : made) table->TableJoin();
  } catch (const std::exception& e) {
    std::clog << "tables: the login reply's tables could not be registered: " << e.what() << '\n';
    complete = false;
  }
  SetQuestData();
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

}  // namespace zarvo::vrell::Table
