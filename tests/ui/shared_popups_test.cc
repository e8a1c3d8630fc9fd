/*
 * Exercises the pop-ups shared by several screens: cost, two-button, reward, timed, effect, item
 * detail, choice and notice. Each test opens one through the UI root, fills it with data, and
 * reads labels and visibility back by scene path. Clicks go through the real buttons, and
 * callbacks write to steps, so the tests can tell which action ran and whether it ran before or
 * after the pop-up was hidden. Opening and filling are separate steps for most of these pop-ups,
 * and closing one can clear its labels and actions, so data is set again after each opening.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/ui/image.h"
#include "src/ui/pop_common_big.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_effect.h"
#include "src/ui/pop_item_detail.h"
#include "src/ui/pop_reward.h"
#include "src/ui/pop_time.h"
#include "src/ui/popup_close_action.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui::Common {
namespace {

using zarvo::vrell::Common::Ui_Type;
using Steps = std::vector<std::string>;

class SharedPopupsTest : public testing::UiTest {
 protected:
  SharedPopupsTest() {
    SetText("Popup_Common_Title", "Notice");
    SetText("Popup_Iayerback_Button_Confirm", "OK");
    SetText("Quest_Complete_Attainment", "Rewards");
  }

  // The path must lead to an active object with an image, since neither lookup is checked; a
  // missing sprite merely gives false.
  static bool Image(std::string_view path, std::string_view sprite) {
    auto* image = engine::GameObject::Find(path)->GetComponent<engine::ui::Image>();
    return image->sprite() != nullptr && image->sprite()->name() == sprite;
  }
  // Item number i gets id 100 + i and count i, so Items(3) holds counts 1, 2 and 3 and a row's
  // count tells its position.
  std::vector<Shared::ItemData> Items(int n) const {
    std::vector<Shared::ItemData> items;
    for (int i = 1; i <= n; ++i) items.emplace_back(static_cast<std::uint32_t>(100 + i), i);
    return items;
  }

  Steps steps;
};

TEST_F(SharedPopupsTest, TheCostPopUpShowsOneSlotPerPriceAndConfirmsBeforeClosing) {
  auto texture = std::make_shared<engine::Texture2D>("atlas", 4, 4);
  engine::AssetBundleWriter icons("icons");
  icons.Add(*texture);
  // The sprites refer to the texture, so it goes into the same bundle. The bundle has to be loaded
  // before SetData, which looks for the icons of the goods.
  for (const char* name : {"icon_QLS_big", "icon_RUX_big"}) icons.Add(engine::Sprite(name, texture, {0, 0, 4, 4}));
  ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(icons.Finish()));

  auto* pop = root->GetOpenUi<PopCost>(Ui_Type::UI_PopCost);
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  SetText("Cost_Energy", "Refill your energy?");
  // The title and button label are left empty and fall back to the common texts, "Notice" and
  // "OK". The callback notes whether the pop-up is still visible at the moment it runs.
  pop->SetData(PopCostData(
      {Shared::GoodsData(4000, 1500, {}), Shared::GoodsData(4001, 3, {})}, "Cost_Energy", "", "",
      [&] { steps.push_back(Shown("UI_Cost_Popup_new") ? "paid, still shown" : "paid"); }, false));
  EXPECT_EQ(TextAt("uiParentPopup/UI_Cost_Popup_new/txt_Title"), "Notice");
  EXPECT_EQ(TextAt("UI_Cost_Popup_new/txt_Comment"), "Refill your energy?");
  EXPECT_EQ(TextAt("UI_Cost_Popup_new/btn_Confirm/txt_Confirm"), "OK");
  EXPECT_TRUE(Shown("UI_Cost_Popup_new/obj_Cost0"));
  EXPECT_TRUE(Image("UI_Cost_Popup_new/obj_Cost0/img_Goods", "icon_QLS_big"));
  EXPECT_EQ(TextAt("UI_Cost_Popup_new/obj_Cost0/txt_Cost"), "1500");
  EXPECT_TRUE(Image("UI_Cost_Popup_new/obj_Cost1/img_Goods", "icon_RUX_big"));
  EXPECT_EQ(TextAt("UI_Cost_Popup_new/obj_Cost1/txt_Cost"), "3");
  EXPECT_FALSE(Shown("UI_Cost_Popup_new/obj_Cost2"));

  ASSERT_TRUE(Click("UI_Cost_Popup_new/btn_Confirm"));
  EXPECT_EQ(steps, (Steps{"paid, still shown"}));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::UI_PopCost));
}

TEST_F(SharedPopupsTest, TheBigPopUpsBackKeySkipsTheCancelActionAndItsCloseButtonRunsIt) {
  auto* pop = root->GetOpenUi<PopCommonBig>(Ui_Type::UI_Pop_Big);
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  // Closing clears the pop-up, so every opening has to fill in its labels and actions again. The
  // instance is kept between openings, which is why pop stays usable.
  const auto open = [&] {
    root->GetOpenUi(Ui_Type::UI_Pop_Big);
    pop->OpenBigPopup(
        PopBigType::TwoButton, "Mint", "Mint this fish?", "Mint", "Later", [&] { steps.push_back("ok"); },
        [&] { steps.push_back("cancel"); });
  };
  open();
  EXPECT_FALSE(Shown("Pop_Big/obj_OneButtonGroup"));
  EXPECT_EQ(TextAt("Pop_Big/obj_TwoButtonGroup/btn_Cancel/txt_Cancel"), "Later");
  root->OnBackKey();
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::UI_Pop_Big));
  EXPECT_EQ(steps, Steps{});
  // Read through the kept pointer, because the closed pop-up is inactive and cannot be found by
  // path.
  EXPECT_EQ(pop->transform().Find("txt_Title")->GetComponent<engine::ui::Text>()->text(), "")
      << "closing empties the labels";

  open();
  ASSERT_TRUE(Click("Pop_Big/btn_Close"));
  open();
  ASSERT_TRUE(Click("Pop_Big/obj_TwoButtonGroup/btn_Ok"));
  EXPECT_EQ(steps, (Steps{"cancel", "ok"}));
}

TEST_F(SharedPopupsTest, TheRewardPopUpPicksFixedSlotsOrTheScrollListByCount) {
  const struct {
    // The limit lies between 5 and 6: up to five rewards use the fixed slots, and from six on the
    // scroll list takes over.
    int count;
    bool fixed;
  } cases[] = {{1, true}, {5, true}, {6, false}, {9, false}};
  for (const auto& c : cases) {
    root->ShowRewardPopup(Items(c.count), "", nullptr);
    EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_PopReward));
    EXPECT_EQ(TextAt("UI_Reward_Popup_2/txt_Title"), "Rewards");
    EXPECT_EQ(Shown("UI_Reward_Popup_2/obj_Item_Group"), c.fixed) << c.count;
    EXPECT_EQ(Shown("UI_Reward_Popup_2/obj_Scroll_Group"), !c.fixed) << c.count;
    const std::string rows =
        c.fixed ? "UI_Reward_Popup_2/obj_Item_Group" : "UI_Reward_Popup_2/obj_Scroll_Group/Scroll/Viewport/Content";
    const engine::Transform& list = engine::GameObject::Find(rows)->transform();
    int shown = 0;
    for (engine::Transform* row : list.children()) {
      // Unused rows stay in the list but are hidden, so only active ones are counted. With the
      // counts from Items, the row that makes shown 3 must read "3".
      if (!row->gameObject().activeSelf()) continue;
      ++shown;
      EXPECT_EQ(row->Find("txt_Num")->gameObject().GetComponent<engine::ui::Text>()->text(), std::to_string(shown));
    }
    EXPECT_EQ(shown, c.count);
    ASSERT_TRUE(Click("UI_Reward_Popup_2/btn_Confirm"));
  }
}

TEST_F(SharedPopupsTest, TheRewardCloseActionRunsOnceAndAnEmptyListClosesWithoutIt) {
  root->ShowRewardPopup(Items(2), "", [&] { steps.push_back("first"); });
  root->ShowRewardPopup({}, "", [&] { steps.push_back("empty"); });
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_PopReward)) << "an empty list closes the pop-up";
  EXPECT_EQ(steps, (Steps{"first"})) << "the open pop-up's action ran as it closed; the empty call's did not";

  steps.clear();
  root->ShowRewardPopup(Items(3), "", [&] { steps.push_back("confirmed"); });
  ASSERT_TRUE(Click("UI_Reward_Popup_2/btn_Confirm"));
  // Opened without an action on purpose: if the earlier one were still held, this second confirm
  // would add another "confirmed".
  root->ShowRewardPopup(Items(3), "", nullptr);
  ASSERT_TRUE(Click("UI_Reward_Popup_2/btn_Confirm"));
  EXPECT_EQ(steps, (Steps{"confirmed"}));
}

TEST_F(SharedPopupsTest, ARewardCountShowsAllItsDigits) {
  // The count is 2^32 + 1, so cutting it down to 32 bits anywhere on the way to the label would
  // show 1.
  root->ShowRewardPopup({Shared::ItemData(4000, 4'294'967'297)}, "", nullptr);
  EXPECT_EQ(TextAt("UI_Reward_Popup_2/obj_Item_Group/scrollItem0/txt_Num"), "4294967297");
}

class PopTimeTest : public SharedPopupsTest {
 protected:
  PopTimeTest() { engine.clock().SetUtcNow(kNow); }

  // Opens the pop-up with the given target; the overload without arguments asks whether it is
  // still open.
  void Open(PopTime_Type type, engine::DateTime end) {
    root->ShowTimePopup(type, end, "Spot_Limit", "", [this] { steps.push_back("confirm"); });
  }
  bool Open() const { return root->UiIsOpen(Ui_Type::UI_PopTime); }
  static std::string Remain() { return TextAt("UI_Time_Popup/text_Remain_Time"); }

  static constexpr engine::DateTime kNow = engine::DateTime(638'500'000'000'000'000, engine::DateTimeKind::Utc);
};

TEST_F(PopTimeTest, ATargetTimeCountsDownAndClosesWhenReached) {
  Open(PopTime_Type::Check_TargetTime, kNow.AddSeconds(90));
  EXPECT_EQ(TextAt("UI_Time_Popup/txt_Title"), "Notice");
  EXPECT_EQ(Remain(), "00:01:30");
  Run(1.0f);
  EXPECT_EQ(Remain(), "00:01:29");
  // One second has passed already, so this brings the total to 89 of 90 and leaves the last second
  // on display. The next run reaches the target.
  Run(88.0f);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Remain(), "00:00:01");
  Run(1.0f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(steps, Steps{}) << "closing by itself runs no action";

  // The clock has moved on by 90 seconds, so the target is counted from its present time and not
  // from kNow. Of the 26 hours, one whole day is dropped and 2 hours remain.
  Open(PopTime_Type::Check_TargetTime, engine.clock().UtcNow().AddHours(26));
  EXPECT_EQ(Remain(), "02:00:00") << "whole days are not shown";
  ASSERT_TRUE(Click("UI_Time_Popup/btn_Confirm"));
  EXPECT_EQ(steps, (Steps{"confirm"}));
  EXPECT_FALSE(Open());
}

TEST_F(PopTimeTest, ADateClosesOnItsDayAndWhenAlreadyPast) {
  const struct {
    engine::DateTime end;
    bool staysOpen;
  } cases[] = {
      {kNow.Date().AddHours(23), false},  // later today
      {kNow.Date().AddDays(-1), false},   // yesterday
      {kNow.Date().AddDays(-40), false},  // long ago
      {kNow.Date().AddDays(1), true},     // tomorrow
  };
  // The day decides here, not the hour: a target at 23:00 today closes at once, while midnight
  // tomorrow stays open although it is at most a day away. The close at the end of each pass gives
  // the next case a fresh start.
  for (const auto& c : cases) {
    Open(PopTime_Type::Check_Date, c.end);
    EXPECT_EQ(Open(), c.staysOpen) << c.end.ToIso8601();
    root->UiClose(Ui_Type::UI_PopTime);
  }
}

TEST_F(SharedPopupsTest, TheEffectPopUpShowsOnePanelAndRunsItsActionAfterClosing) {
  // For level 7 the source gives 100 and 100 + 7 * 5 = 135, and the panel shows the difference of
  // 35 as the new energy. The source is static, so the test takes it back at the end.
  PopEffect::SetLevelEnergySource([](std::uint8_t level) { return PopEffect::LevelEnergy{100, 100 + level * 5}; });
  auto* pop = root->UiOpen<PopEffect>(Ui_Type::Ui_Effect_Popup);
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  pop->SetLvUpData(7, [&] { steps.push_back(Shown("UI_EffectPopup") ? "still shown" : "closed"); });
  EXPECT_TRUE(Shown("UI_EffectPopup/obj_LvUp_Content"));
  EXPECT_FALSE(Shown("UI_EffectPopup/obj_FishResult_Content"));
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_Current_Lv"), "7");
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_BaseEnergy"), "100");
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_NewEnergy"), "35");
  EXPECT_EQ(TextAt("obj_LvUp_Content/txt_TotalEnergy"), "135");

  engine::Transform& light = engine::GameObject::Find("obj_LvUp_Content/trn_LvUp")->transform();
  Run(0.2f);
  EXPECT_NEAR(light.localEulerAngles().z, 360 - 72, 1) << "a fifth of a turn, the negative way";
  Run(0.8f);
  // After a full turn the angle may sit just below 360 or just above 0. Adding 1 before the
  // remainder brings both sides together: 359.5 becomes 0.5 and 0.5 becomes 1.5, both under 2.
  EXPECT_LT(std::fmod(light.localEulerAngles().z + 1, 360), 2) << "and round again after a second";

  ASSERT_TRUE(Click("UI_EffectPopup/btn_Confirm"));
  EXPECT_EQ(steps, (Steps{"closed"}));

  SetText("Fish_7_Name", "Carp");
  root->UiOpen(Ui_Type::Ui_Effect_Popup);
  pop->SetFishResultData(30007, "Fish_7_Name", "Fish_7_Desc", 40, 2, nullptr);
  EXPECT_FALSE(Shown("UI_EffectPopup/obj_LvUp_Content"));
  EXPECT_EQ(TextAt("obj_FishResult_Content/txt_Result_Fish_Name"), "Carp");
  EXPECT_EQ(TextAt("obj_FishResult_Content/txt_Result_Fish_Desc"), "Fish_7_Desc") << "a missing text shows its key";
  // The new value is the sum of the two numbers passed in, 40 + 2.
  EXPECT_EQ(TextAt("obj_FishResult_Content/txt_FishStat_New"), "42");
  PopEffect::SetLevelEnergySource(nullptr);
}

TEST_F(SharedPopupsTest, TheItemDetailNamesTheItemsKind) {
  SetText("Fish", "Fish");
  SetText("Item_30007_Name", "Carp");
  auto* pop = root->GetOpenUi<PopItemDetail>(Ui_Type::UI_ItemDetail);
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  pop->OpenPopup(0, nullptr, Shared::item_spec{30007, "Item_30007_Name", "Item_30007_Desc", Shared::eItemType::Fish});
  EXPECT_EQ(TextAt("Pop_Item_Detail/text_Item_Name"), "Carp");
  // The brackets are added by the pop-up; the text table holds the bare word.
  EXPECT_EQ(TextAt("Pop_Item_Detail/text_Item_Type"), "(Fish)");
  EXPECT_EQ(TextAt("Pop_Item_Detail/text_Item_Details"), "Item_30007_Desc");
  ASSERT_TRUE(Click("Pop_Item_Detail/btn_Close"));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::UI_ItemDetail));
}

TEST_F(SharedPopupsTest, TheChoicePopUpsCentreButtonKeepsItOpen) {
  auto* pop = root->UiOpen<PopupCloseAction>(Ui_Type::UI_Pop_CloseAction,
                                             root->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup));
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  // The first three actions follow the order of the labels, centre, left and right, and the last
  // belongs to the close button.
  pop->OpenTriplePop(
      "Upload", "Upload the clip?", "Play", "Upload", "Cancel", [&] { steps.push_back("play"); },
      [&] { steps.push_back("upload"); }, [&] { steps.push_back("cancel"); }, [&] { steps.push_back("close"); });
  EXPECT_FALSE(Shown("UI_Popup_CloseAction/obj_OneButton"));
  ASSERT_TRUE(Click("UI_Popup_CloseAction/obj_CenterButton"));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::UI_Pop_CloseAction));
  ASSERT_TRUE(Click("UI_Popup_CloseAction/obj_LeftButton"));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::UI_Pop_CloseAction));

  // Opened again without OpenTriplePop, so a "close" entry in steps could come only from an action
  // kept from the first time.
  root->UiOpen(Ui_Type::UI_Pop_CloseAction, root->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup));
  ASSERT_TRUE(Click("UI_Popup_CloseAction/btn_Close"));
  EXPECT_EQ(steps, (Steps{"play", "upload"})) << "closing forgot the earlier actions";
}

TEST_F(SharedPopupsTest, TheNoticesAreMadeOnceAndHideFromTheirButtons) {
  root->OpenUiPopTextNotice("Come back tomorrow", [&] { steps.push_back("go"); });
  EXPECT_EQ(TextAt("uiParentPopup/UI_Quest_GetNotice_Popup/txtMessage"), "Come back tomorrow");
  ASSERT_TRUE(Click("UI_Quest_GetNotice_Popup/btnAction"));
  EXPECT_EQ(steps, (Steps{"go"}));
  EXPECT_FALSE(Shown("UI_Quest_GetNotice_Popup"));
  // With an action the notice has two buttons: the action button runs it and hides the notice, the
  // close button just hides it. Without an action, as further down, a different notice with a
  // title and one confirm button is used.
  root->OpenUiPopTextNotice("Again", [&] { steps.push_back("again"); });
  ASSERT_TRUE(Click("UI_Quest_GetNotice_Popup/btnClose"));
  EXPECT_EQ(steps, (Steps{"go"}));

  root->OpenUiPopTextNotice("The bank opens at nine");
  EXPECT_EQ(TextAt("UI_Quest_Aboutdomin_Popup/txtTitle"), "Notice");
  EXPECT_EQ(TextAt("UI_Quest_Aboutdomin_Popup/txtNotice"), "The bank opens at nine");
  ASSERT_TRUE(Click("UI_Quest_Aboutdomin_Popup/btnConfirm"));
  EXPECT_FALSE(Shown("UI_Quest_Aboutdomin_Popup"));
  // Passing true includes inactive objects, so a second copy made by a repeated call would be
  // counted even while hidden.
  EXPECT_EQ(engine.FindObjectsOfType<::PopTextPopup>(true).size(), 1u);
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
