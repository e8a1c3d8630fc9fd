// The lucky box screen, the box shown as an object and the treasure-box
// pop-ups, without a server: replies are handed over as the hub would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/lucky_box_assembly.h"
#include "src/economy/pop_object_view.h"
#include "src/economy/pop_treasure_box.h"
#include "src/economy/ui_lucky_box.h"
#include "src/net/messages/social_messages.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;
using Ui::Common::UILuckyBox;
using Ui::Popup::PopObjectView;
using Ui::Popup::PopTreasureBox;
using Ui::Popup::PopTreasureBoxReward;
using zarvo::vrell::Common::Ui_Type;

// Exercises the ways a lucky box is opened by handing Bless_TempleAck replies straight to the
// screens. Each screen is first given the building id; a good reply then counts a use in the
// shared player data, and the gifts appear at a tap or, in the object view, when the opening clip
// ends. A box already used that day takes another path, so the fixture sets the engine clock and
// the tests move it on purpose. The last tests check the treasure notice and the reward list.
constexpr std::uint32_t kBox = 41;
// The reward pop-up shared by both ways of opening; its visibility tells whether gifts were
// presented.
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";

// Prepares two lucky boxes, 41 and 44, two items with names, and a clock standing at kNow. Two
// boxes are needed so that the notice can be seen to list more than the one that was tapped.
class LuckyBoxTest : public UiTest {
 protected:
  LuckyBoxTest()
      : UiTest({"UI_LuckyBox", "Pop_ObjectView", "Pop_TreasureBox", "Pop_TreasureBoxReward", "Obj_LuckyBox",
                "P_Firework_01_Common_3d_ui"}) {
    Ui::LuckyBoxAssembly::Assemble();
    // Whether a box is spent depends on the day, so the time has to match the bless_date put into
    // the replies.
    engine.clock().SetUtcNow(kNow);
    auto& tables = *Table::TableMgr::Instance().game_table_mgr;
    Shared::BuildingInfoTableInfo buildings;
    // The rows are an optional list, which must be created before the loop can push into it.
    buildings.rows.emplace();
    for (const std::uint32_t id : {kBox, 44u}) {
      Shared::building_info_spec row;
      row.id = id;
      row.type = Shared::eBuildingType::LuckyBox;
      buildings.rows->push_back(row);
    }
    tables.AddTable_ForClient(std::make_shared<Table::BuildingInfoTable>(std::move(buildings)));
    Shared::ItemTableInfo items;
    items.rows = std::vector{Shared::item_spec{1, "Item_A", "", Shared::eItemType::Energy},
                             Shared::item_spec{2, "Item_B", "", Shared::eItemType::Energy}};
    // This must come before the table is added below: it reads the rows out of items, which the
    // next statement moves from.
    player.SetTableRows({4000}, {{1, (*items.rows)[0]}, {2, (*items.rows)[1]}});
    tables.AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
    // An entry already present under this key is left as it is, since try_emplace does not
    // overwrite.
    Table::TableMgr::Instance().dicBuildObjectPath.try_emplace("LuckyBox", "Obj_LuckyBox");
    SetText("Item_A", "A");
    SetText("Item_B", "B");
    // The text key begins with the building id, 41 here and 44 in the next line.
    SetText("41_luckybox_info", "by the fountain");
    SetText("44_luckybox_info", "by the bank");
    SetText("Luckybox_popup_text1", "Still closed");
    SetText("Luckybox_popup_overlap_text1", "Opened today");
  }

  // Builds a reply dated kNow with one unit of each given item. With no ids the gift list is
  // present but empty, which is the case of a reply without gifts.
  static std::unique_ptr<Shared::Bless_TempleAck> Reply(std::vector<std::uint32_t> items) {
    auto ack = std::make_unique<Shared::Bless_TempleAck>();
    ack->bless_date = kNow;
    auto& gifts = ack->gift_results.emplace();
    for (const std::uint32_t id : items) {
      gifts.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(id, 1), 1));
    }
    return ack;
  }

  static inline const DateTime kNow = DateTime(2024, 6, 1, 8, 0, 0, 0, DateTimeKind::Utc);
  PlayerData& player = PlayerData::Instance();
};

TEST_F(LuckyBoxTest, ARefusedSendLeavesTheBoxToBeTriedAgainAndAnErrorClosesIt) {
  auto* box = root->GetOpenUi<UILuckyBox>(Ui_Type::UI_LuckyBox);
  ASSERT_NE(box, nullptr);
  box->SetDataValue(kBox);
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Wish);
  // No world hub here: the request cannot leave and nothing would answer it.
  box->OnClickWishLuckyBox();
  // The screen must stay in the wish phase; moving on would leave it waiting for a reply that
  // cannot come.
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Wish);

  Shared::Bless_TempleAck lost(kNow, Shared::eError::Net_500);
  box->OnCompleteLuckyBoxReward(lost);
  EXPECT_FALSE(box->gameObject().activeSelf());
  // Closing also clears the building id back to 0.
  EXPECT_EQ(box->building_id(), 0u);
  EXPECT_TRUE(Shown("uiParentPopup/Ui_PopupLayerBack")) << "the error is shown";
  // A failed reply must not count as a use, or the player would lose the day's box.
  EXPECT_TRUE(player.blessbox_dic.empty());
}

TEST_F(LuckyBoxTest, AReplyCountsTheUseAndTheTapShowsTheGiftsOrClosesWithoutAny) {
  auto* box = root->GetOpenUi<UILuckyBox>(Ui_Type::UI_LuckyBox);
  box->SetDataValue(kBox);
  auto ack = Reply({1, 777});  // 777 has no item row
  box->OnCompleteLuckyBoxReward(*ack);
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_BoxOpen);
  EXPECT_EQ(player.blessbox_dic.at(kBox).bless_cnt, 1);
  // Two gifts arrive but one is kept: item 777 has no row and is dropped.
  ASSERT_EQ(box->rewards().size(), 1u);
  box->OnClickBoxOpen();
  EXPECT_TRUE(Shown(kReward));
  // The lucky box is closed by the time the reward is confirmed, so the screen is fetched again
  // for the next part.
  ASSERT_TRUE(Click(std::string(kReward) + "/btn_Confirm"));
  EXPECT_FALSE(box->gameObject().activeSelf());

  // The same day the box is spent; a reply without gifts closes at the tap.
  box = root->GetOpenUi<UILuckyBox>(Ui_Type::UI_LuckyBox);
  box->SetDataValue(kBox);
  // The use recorded by the first reply has the same day as the clock, so the screen goes straight
  // to the complete phase.
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Complete);
  auto empty = Reply({});
  box->OnCompleteLuckyBoxReward(*empty);
  // The count rises with each good reply, even one that carries no gifts and reaches a spent box.
  EXPECT_EQ(player.blessbox_dic.at(kBox).bless_cnt, 2);
  box->OnClickBoxOpen();
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_FALSE(Shown(kReward));
}

TEST_F(LuckyBoxTest, TheObjectViewShowsTheGiftsWhenTheOpenClipEndsOrAtTheNextTap) {
  auto* view = root->GetOpenUi<PopObjectView>(Ui_Type::UI_Pop_ObjectView);
  ASSERT_NE(view, nullptr);
  view->SetDataValue(kBox);
  ASSERT_NE(view->current(), nullptr) << "the box object is made from its build-object path";
  auto ack = Reply({1});
  view->OnCompleteLuckyBoxReward(*ack);
  // The reply is recorded at once, while the gifts wait for the clip.
  EXPECT_TRUE(view->isConnectComplete());
  EXPECT_EQ(player.blessbox_dic.at(kBox).bless_cnt, 1);
  Run(0.5f);  // the firework shows at the start of the "Open" clip
  EXPECT_FALSE(Shown(kReward));
  // Together with the half second before, this makes two seconds, by which the clip has ended and
  // the view has given way to the reward.
  Run(1.5f);
  EXPECT_TRUE(view->isOpenAniEnd());
  EXPECT_TRUE(Shown(kReward));
  EXPECT_FALSE(view->gameObject().activeSelf());
  ASSERT_TRUE(Click(std::string(kReward) + "/btn_Confirm"));

  // Again, for the next day: a tap before the clip ends shows the gifts at
  // once, and the clip's end finds nothing more to do.
  engine.clock().SetUtcNow(kNow.AddDays(1));
  view = root->GetOpenUi<PopObjectView>(Ui_Type::UI_Pop_ObjectView);
  view->SetDataValue(kBox);
  auto next = Reply({2});
  view->OnCompleteLuckyBoxReward(*next);
  view->OnClickTouch();
  EXPECT_TRUE(Shown(kReward));
  EXPECT_FALSE(view->gameObject().activeSelf());
  ASSERT_TRUE(Click(std::string(kReward) + "/btn_Confirm"));
  // Two seconds were enough for the clip to end in the first round. Running as long again shows
  // that its end does not bring up the confirmed reward a second time.
  Run(2);
  EXPECT_FALSE(Shown(kReward));
}

TEST_F(LuckyBoxTest, ASpentBoxLeadsToTheTreasureNoticeWhichListsEveryLuckyBox) {
  // A use dated at the clock's present time makes the box spent without going through a reply.
  player.blessbox_dic = {{kBox, Shared::Bless_BoxStateData(kBox, 1, kNow)}};
  auto* view = root->GetOpenUi<PopObjectView>(Ui_Type::UI_Pop_ObjectView);
  view->SetDataValue(kBox);
  view->OnClickTouch();
  auto* notice = root->UiGet<PopTreasureBox>(Ui_Type::UI_Pop_TreasureBox);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->gameObject().activeSelf());
  // The notice lists the boxes of the building table in row order, 41 and then 44, one to a line.
  EXPECT_EQ(notice->_txtTextInfoPopTreasureInfoValue->text(), "by the fountain\nby the bank");
  EXPECT_EQ(notice->_txtTextInfoPopSubTitle->text(), "Still closed") << "the object view forces the closed state";

  // With the last argument false the subtitle follows the recorded state, and box 41 was used
  // today.
  notice->SetData(Ui::Popup::TreasureType::TreasureType_LuckyBox, kBox, false);
  EXPECT_EQ(notice->_txtTextInfoPopSubTitle->text(), "Opened today");
  notice->_btnTextInfoPopButtonConfirm->onClick.Invoke();
  EXPECT_FALSE(notice->gameObject().activeSelf());
}

TEST_F(LuckyBoxTest, TheRewardListReadsNameAndCountWithoutSpaces) {
  auto* pop = root->GetOpenUi<PopTreasureBoxReward>(Ui_Type::Ui_Pop_TreasureBoxReward);
  ASSERT_NE(pop, nullptr);
  pop->SetData({Shared::ItemData(1, 2), Shared::ItemData(2, 1)}, Shared::eBuildingType::LuckyBox);
  // Each entry is the item's localized name and its count: Item_A resolves to A, with 2 units. No
  // space follows the comma between entries.
  EXPECT_EQ(pop->_txtRewardValues->text(), "[A (2),B (1)]");
}

}  // namespace
}  // namespace zarvo::vrell::testing
