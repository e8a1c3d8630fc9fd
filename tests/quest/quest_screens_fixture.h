#pragma once

// A UI scene with the quest screens assembled and the devserver's quest set
// registered as the login reply would register it; the player data starts
// empty and on the client's UTC day.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/quest_answers.h"
#include "platform/engine/engine.h"
#include "src/core/asset_lookup.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/quest/quest_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {

class QuestScreensTest : public UiTest {
 protected:
  QuestScreensTest()
      : UiTest({"UI_Quest_Main_new", "UI_Quest_Situation_new", "UI_Trail", "UI_EventQuest_new",
                "Ui_MorVa_IDCard_Quest", "UI_Pop_CloseAction"}) {
    // Assets from this scene's bundle, whatever an assembled client before it installed.
    Util::AssetLookup::SetBundleResolver({});
    GameManager::QuestAssembly::Assemble();
    Shared::GameTableAll set;
    devserver::DevQuests::AddTables(set);
    Register(set);
    engine.clock().SetUtcNow(engine::DateTime(2030, 5, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    Player::PlayerData::Instance().daily_init_date = engine.clock().UtcNow().Date();
  }

  // The quest set with other quest rows, as a later login would bring them.
  void Register(Shared::GameTableAll& set) {
    auto& tables = *Table::TableMgr::Instance().game_table_mgr;
    tables.AddTable_ForClient(std::make_shared<Table::QuestTable>(std::move(*set.quest_table)));
    tables.AddTable_ForClient(std::make_shared<Table::TrailSpotTable>(std::move(*set.trail_spot_table)));
    tables.AddTable_ForClient(std::make_shared<Table::QuestEventTable>(std::move(*set.quest_event_table)));
    Table::TableMgr::Instance().SetQuestData();
  }
  void SetQuestRows(std::vector<Shared::quest_spec> rows) {
    Shared::GameTableAll set;
    devserver::DevQuests::AddTables(set);
    set.quest_table->rows = std::move(rows);
    Register(set);
  }

  static Shared::quest_spec Row(std::int32_t group, std::int16_t step, std::int32_t count, const char* title,
                                std::int16_t kind = 0, std::int16_t spot = 0) {
    Shared::quest_spec row;
    row.quest_id = group * 100 + step;
    row.quest_group = group;
    row.quest_continue_num = step;
    row.quest_count = count;
    row.quest_title = title;
    row.quest_type_1 = kind;
    row.quest_type_2 = spot;
    return row;
  }
  static Shared::Quest_Data Record(std::int32_t group, std::int16_t step, std::int32_t progress, std::uint8_t state) {
    Shared::Quest_Data record;
    record.group_id = group;
    record.continue_num = step;
    record.progress_value = progress;
    record.state = state;
    return record;
  }
  static Shared::Quest_TrailData Trail(std::int32_t group, std::uint8_t state) {
    Shared::Quest_TrailData trail;
    trail.group_id = group;
    trail.state = state;
    return trail;
  }
};

}  // namespace zarvo::vrell::testing
