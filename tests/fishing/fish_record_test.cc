// A line of the agro-fishery centre's record tab: the fish's name and the
// player's score in that fish's ranking, whatever else the reply carries.
#include "src/fishing/fish_record_scroll_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Ui::Common {
namespace {

using Shared::eContestFishRankType;
using Shared::Fishing_Ranking_ScoreInfo;

// Fixture whose item table holds a single fish, 20002, named "fish_20002". A lookup of another id,
// such as 29999, therefore finds no row, which the second test depends on.
class FishRecordTest : public ::testing::Test {
 protected:
  FishRecordTest() {
    Shared::ItemTableInfo items;
    Shared::item_spec fish;
    fish.id = 20002;
    fish.string_id_name = "fish_20002";
    fish.type = Shared::eItemType::Fish;
    items.rows = std::vector<Shared::item_spec>{fish};
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
  }
  // The table manager is a singleton and would outlive the test, so it is released here for the
  // next one to start with its own table. This body runs before the members are destroyed, so the
  // engine still exists during the release.
  ~FishRecordTest() override { Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
};

TEST_F(FishRecordTest, TheLineShowsTheLastScoreOfItsRankingAndZeroWithoutOne) {
  struct Case {
    const char* name;
    std::optional<std::vector<Fishing_Ranking_ScoreInfo>> scores;  // nullopt inside a reply: no list
    // False hands SetDatas a null pointer instead of a reply, so the score list of that case is
    // never read.
    bool reply;
    const char* amount;
  };
  // Each case asks for Rank2. In the last one the Rank2 scores are 70 and then 12, with a Rank1
  // score of 90 between them: "12" rules out taking the first match, the highest score or the sum
  // of 82.
  const std::vector<Case> cases{
      {"no reply", std::nullopt, false, "0"},
      {"no list", std::nullopt, true, "0"},
      {"empty list", std::vector<Fishing_Ranking_ScoreInfo>{}, true, "0"},
      {"other rankings only",
       std::vector<Fishing_Ranking_ScoreInfo>{{1, 40, eContestFishRankType::Rank1}, {1, 50, eContestFishRankType::Rank3}},
       true, "0"},
      {"the later of two wins",
       std::vector<Fishing_Ranking_ScoreInfo>{{1, 70, eContestFishRankType::Rank2},
                                              {1, 90, eContestFishRankType::Rank1},
                                              {1, 12, eContestFishRankType::Rank2}},
       true, "12"},
  };
  engine::GameObject& list = engine::GameObject::Create("list");
  for (const Case& c : cases) {
    // A new line for each case, so an amount left by the case before cannot pass for a result.
    FishRecordScrollItem& line = FishRecordScrollItem::Build(list, c.name);
    Shared::Fishing_Ranking_AllScoreAck ack;
    ack.score_list = c.scores;
    line.SetDatas(20002, eContestFishRankType::Rank2, c.reply ? &ack : nullptr);
    EXPECT_EQ(line._txt_Amount->text(), c.amount) << c.name;
    EXPECT_EQ(line._txt_Name->text(), "fish_20002") << c.name;
    ASSERT_TRUE(line._item_spec.has_value()) << c.name;
    EXPECT_EQ(line._cur_FishRankType, eContestFishRankType::Rank2) << c.name;
  }
}

TEST_F(FishRecordTest, AFishTheItemTableLacksIsNamedByItsId) {
  engine::GameObject& list = engine::GameObject::Create("list");
  FishRecordScrollItem& line = FishRecordScrollItem::Build(list, "Row_0");
  Shared::Fishing_Ranking_AllScoreAck ack;
  // The score is filed under the ranking asked for, so it must show although the fish has no item
  // row: name and amount are found independently.
  ack.score_list = std::vector<Fishing_Ranking_ScoreInfo>{{1, 5, eContestFishRankType::Rank4}};
  line.SetDatas(29999, eContestFishRankType::Rank4, &ack);
  EXPECT_EQ(line._txt_Name->text(), "29999");
  EXPECT_FALSE(line._item_spec.has_value());
  EXPECT_EQ(line._txt_Amount->text(), "5");
  EXPECT_EQ(line._cur_Score, 5);
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
