// What the fishing hole screen makes of rows and results it cannot show: a
// game pattern whose look the view lacks keeps the hole as it was, and a
// catch entry that is no item is passed over with its stat gain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/messages/gift_result.h"

namespace zarvo::vrell::Ui::Common {
namespace {

using Player::PlayerData;

// Builds the screen under a UI root and initialises it, so that a test can feed it replies
// directly and read the result from the view. The engine is a member and so exists before the
// constructor body, and the destructor body releases the singletons before it goes. The hole
// pointer is not owned; the component belongs to its game object.
class FishingHoleTest : public ::testing::Test {
 protected:
  FishingHoleTest() {
    engine::GameObject& root = engine::ui::CreateUiObject("UI_FishingHole_new");
    UIFishingHole::Build(root);
    hole = root.GetComponent<UIFishingHole>();
    hole->SetInit();
  }
  ~FishingHoleTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // A start reply at the east hole with game pattern `no`.
  void Start(std::int32_t no) {
    hole->SetFishData(Shared::Fishing_StartAck(1, 22, 0, no, std::vector<std::uint8_t>{1}, std::vector<float>{5}));
  }
  // The hole's look: the background shown (1-based, 0 for none, -1 for more
  // than one), the water effect's part, the result background and the
  // speed of each wave.
  struct Look {
    int bg;
    int water;
    std::shared_ptr<engine::Sprite> result;
    std::vector<float> waves;
    // The comparison covers all four fields. The sprite is compared by pointer, so an
    // equal-looking copy would count as a change, and the wave speeds must match exactly.
    bool operator==(const Look&) const = default;
  };
  Look Seen() const {
    FishingHole_3D& view = *hole->_fishingHole_3D;
    Look look{0, 0, hole->_img_Result_Bg->sprite(), {}};
    for (std::size_t i = 0; i < view._obj_Bg.size(); ++i) {
      // Once a second background is found the value stays -1, because it is no longer 0 for any
      // further one.
      if (view._obj_Bg[i]->activeSelf()) look.bg = look.bg == 0 ? static_cast<int>(i) + 1 : -1;
    }
    // The water parts are read with the effect switched on, and it is switched off again
    // afterwards. Calling Seen() therefore leaves the effect off, whatever it was before.
    view.SetActivationWaterEffect(true);
    for (std::size_t i = 0; i < view._obj_Water.size(); ++i) {
      if (view._obj_Water[i]->activeSelf()) look.water = static_cast<int>(i) + 1;
    }
    view.SetActivationWaterEffect(false);
    for (const auto& wave : view._MR_Wave) look.waves.push_back(wave->sharedMaterial()->GetFloat("_Speed"));
    return look;
  }

  engine::Engine engine;
  UIFishingHole* hole = nullptr;
};

TEST_F(FishingHoleTest, APatternWithoutARowOrWithNumbersPastTheViewKeepsTheHolesLook) {
  auto& grades = Table::TableMgr::Instance().fishhole_grade_table;
  // The numbers are the pattern, then background 2, wave 3 and water part 1, all within the view.
  grades.insert_or_assign(1, {1, 2, 3, 1});
  Start(1);
  const Look shown = Seen();
  // The baseline is checked first. If pattern 1 had changed nothing, every later comparison would
  // pass without proving anything.
  ASSERT_EQ(shown.bg, 2);
  ASSERT_EQ(shown.water, 1);
  ASSERT_EQ(shown.result, hole->_spr_Grade[1]);
  ASSERT_FLOAT_EQ(shown.waves[2], hole->_fishingHole_3D->_wave_Speed[2]);
  Start(99);
  EXPECT_EQ(Seen(), shown) << "a pattern without a row";

  struct Case {
    const char* what;
    FishHoleGradeTable row;
  };
  // Apart from the last row, each one spoils a single number and leaves the others valid. The
  // valid background is 1 while the hole shows 2, so in {4, 1, 4, 1} a background applied before
  // the bad wave was noticed would be seen. A row is taken whole or not at all.
  const Case cases[] = {
      {"a background past the three", {2, 4, 1, 1}},
      {"background 0", {3, 0, 1, 1}},
      {"a wave past the three", {4, 1, 4, 1}},
      {"wave 0", {5, 1, 0, 1}},
      {"a water effect past the three", {6, 1, 1, 4}},
      {"water effect 0", {7, 1, 1, 0}},
      {"every number negative", {8, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    grades.insert_or_assign(c.row.no, c.row);
    Start(static_cast<std::int32_t>(c.row.no));
    EXPECT_EQ(Seen(), shown) << c.what;
  }
}

TEST_F(FishingHoleTest, CatchEntriesThatAreNoItemArePassedOverWithTheirStatGains) {
  Shared::ItemTableInfo items;
  items.rows = std::vector<Shared::item_spec>{{20001, "", "", Shared::eItemType::Fish, 0, 2},
                                              {20003, "", "", Shared::eItemType::Fish, 0, 2}};
  Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
  PlayerData& player = PlayerData::Instance();
  player.avatars.insert_or_assign(1, Shared::AvatarData(0, 1, 0, 1, 0, 0, 0, 0, 0));
  player.GetMyAvatar()->fishing_stat = 100;

  std::vector<std::unique_ptr<Shared::GiftResultBase>> gifts;
  // Goods stand before, between and after the two fish, so passing over them is tested at the
  // start, in the middle and at the end of the list.
  gifts.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4000, 10, engine::DateTime()), 10));
  gifts.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(20001, 1), 1));
  gifts.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4001, 3, engine::DateTime()), 3));
  gifts.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(20003, 1), 1));
  gifts.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4000, 20, engine::DateTime()), 10));
  // Each entry's stat gain beside it, so the sum tells which fish were shown.
  Shared::Fishing_EndNoti end(player.id, 2201, 22, std::move(gifts), std::vector<std::int64_t>{1, 2, 4, 8, 16},
                              std::nullopt);
  // The screen is made active first, because the test recognises closing by the object becoming
  // inactive.
  hole->gameObject().SetActive(true);
  hole->SetResultData(end);

  hole->OnClickFinishButton();
  // The gains are powers of two, so each sum points to one set of entries. 100 + 2 = 102 means
  // that only the second entry counted and the 1 of the goods was skipped.
  EXPECT_EQ(player.GetMyAvatar()->fishing_stat, 102) << "the first fish, past the goods before it";
  EXPECT_TRUE(hole->gameObject().activeSelf());
  hole->OnClickFinishButton();
  // 102 + 8 = 110: the 4 that belongs to the goods in between is not added.
  EXPECT_EQ(player.GetMyAvatar()->fishing_stat, 110) << "the second fish, past the goods between";
  EXPECT_TRUE(hole->gameObject().activeSelf());
  hole->OnClickFinishButton();
  EXPECT_FALSE(hole->gameObject().activeSelf()) << "only goods left: the screen closes";
  // The last goods would have brought 16; the stat stays at 110 when the screen closes.
  EXPECT_EQ(player.GetMyAvatar()->fishing_stat, 110);
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
