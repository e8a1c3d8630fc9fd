// The ranking board's own line: the marks of how far the rank and score
// moved since the last board of that fish, kept in the preference store
// across runs, and an unranked visit that compares and keeps nothing.
#include "src/fishing/ui_fish_ranking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Ui::Common {
namespace {

class FishRankingTest : public ::testing::Test {
 protected:
  FishRankingTest() {
    std::filesystem::remove(store_);
    Shared::RankingTypeToFishTableInfo ranks;
    ranks.rows = std::vector<Shared::rankingtypeto_fish_spec>{{1, 20001}, {2, 20002}, {3, 20003}};
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
        std::make_shared<Table::RankingTypeToFishTable>(std::move(ranks)));
  }
  ~FishRankingTest() override {
    Util::SingletonRegistry::ReleaseAll();
    std::filesystem::remove(store_);
  }

  // One run of the client: the store opened from its file, a screen made.
  UIFishRanking& Run() {
    std::string error;
    EXPECT_TRUE(prefs::PlayerPrefs::Open(store_, error)) << error;
    engine::GameObject& root = engine::ui::CreateUiObject("UI_FishRanking_new " + std::to_string(++runs_));
    UIFishRanking::Build(root);
    auto* screen = root.GetComponent<UIFishRanking>();
    screen->SetInit();
    return *screen;
  }
  static Shared::Fishing_RankingAck Board(std::optional<std::int32_t> rank, std::int64_t score) {
    Shared::Fishing_RankingAck ack;
    ack.ranking_list = std::vector<Shared::Fishing_RankingInfo>{{9, "top", 500, 1}};
    if (rank) ack.my_ranking = Shared::Fishing_RankingInfo(5, "me", score, *rank);
    return ack;
  }
  static std::string Mark(const engine::Handle<engine::ui::Text>& text) {
    return text->gameObject().activeSelf() ? text->text() : "";
  }

  engine::Engine engine;
  // One file per test, as the tests may run side by side.
  const std::filesystem::path store_ =
      std::filesystem::temp_directory_path() /
      ("fish_ranking_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
  int runs_ = 0;
};

TEST_F(FishRankingTest, TheOwnLineMarksWhatMovedSinceTheLastBoardAcrossRuns) {
  {
    UIFishRanking& screen = Run();
    screen.OnClickFishItem(3);  // the third fish: keys of item 20003
    screen.SetBoardData(Board(7, 120));
    EXPECT_EQ(Mark(screen._txt_MyRank_Up), "");  // a first visit has nothing to compare
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("20003_Rank"), 7);
    screen.SetBoardData(Board(4, 150));
    EXPECT_EQ(Mark(screen._txt_MyRank_Up), "▲ 3");
    EXPECT_EQ(Mark(screen._txt_MyAmount_Up), "▲ 30");
    EXPECT_TRUE(screen._obj_Effect->activeSelf());
  }
  {
    UIFishRanking& screen = Run();
    screen.OnClickFishItem(3);
    screen.SetBoardData(Board(9, 100));
    EXPECT_EQ(Mark(screen._txt_MyRank_Up), "");
    EXPECT_EQ(Mark(screen._txt_MyRank_Down), "▼ 5");
    EXPECT_EQ(Mark(screen._txt_MyAmount_Up), "");  // a lower score shows no rise
    // Unranked: "-" and "0", no marks, and the stored place stays.
    screen.SetBoardData(Board(std::nullopt, 0));
    EXPECT_EQ(screen._txt_MyRank->text(), "-");
    EXPECT_EQ(Mark(screen._txt_MyRank_Up), "");
    EXPECT_EQ(Mark(screen._txt_MyRank_Down), "");
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("20003_Rank"), 9);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("20003_Amount"), 100);
  }
}

// The store keeps 32 bits: a score past them is kept as the largest it can
// hold, so the next board compares against a score no smaller than it was.
TEST_F(FishRankingTest, AScorePast32BitsIsStoredAsTheLargestItCanHold) {
  UIFishRanking& screen = Run();
  screen.OnClickFishItem(1);
  screen.SetBoardData(Board(3, 5'000'000'000));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt("20001_Amount"), std::numeric_limits<std::int32_t>::max());
  screen.SetBoardData(Board(3, 4'000'000'000));
  EXPECT_EQ(Mark(screen._txt_MyAmount_Up), "") << "no rise over a higher score";
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
