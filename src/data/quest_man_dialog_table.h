#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "QuestMan_Diallog_Info": the text keys a quest-man
// says for one step of a quest group.
struct QuestManDialogTable {
  std::int64_t no = 0;
  std::uint32_t quest_groupId = 0;       // written in 16 bits
  std::uint32_t quest_continue_num = 0;  // written in 16 bits
  std::string Script_Start;    // before the quest is accepted
  std::string Script_Process;  // while it runs
  std::string Script_Reward;   // at the reward
  std::string Script_End;      // after completion

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, no) && ReadCellAs<std::uint16_t>(row, 1, quest_groupId) &&
           ReadCellAs<std::uint16_t>(row, 2, quest_continue_num) && ReadCell(row, 3, Script_Start) &&
           ReadCell(row, 4, Script_Process) && ReadCell(row, 5, Script_Reward) && ReadCell(row, 6, Script_End);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
