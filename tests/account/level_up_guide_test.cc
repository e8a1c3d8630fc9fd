// The level-up comparison, the web-link pop-up and the guide with its rows.
#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/toggle.h"
#include "src/account/pop_level_up.h"
#include "src/account/pop_web_link.h"
#include "src/account/ui_guide.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "tests/account/account_test.h"
#include "tests/world/stat_tables.h"

namespace {

using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Table::TableMgr;

class LevelUpGuideTest : public account_test::AccountTest {};

// Going from level 1 to 3 skips a level, so the texts must come from the two given levels and not
// from neighbouring ones. Energy rises from 100 to 104 while speed stays at 5, which shows that an
// unchanged stat is still written on both sides.
TEST_F(LevelUpGuideTest, TheLevelUpComparesBothLevelsAndItsConfirmCloses) {
  world_test::RegisterStatTables();
  SetText("Popup_Levelup_Info", "Level {0}!");
  auto* pop = root->GetOpenUi<zarvo::vrell::Ui::PopLevelUp>(Ui_Type::Ui_Popup_LevelUp);
  ASSERT_NE(pop, nullptr);
  int ran = 0;
  pop->SetInit(1, 3, [&] { ++ran; });
  // The callback has run by the time SetInit returns, before the confirm button is touched.
  EXPECT_EQ(ran, 1);
  const std::string at = "uiParentPopup/Ui_LevelUp/";
  EXPECT_EQ(TextAt(at + "txtInfo"), "Level 3!");
  EXPECT_EQ(TextAt(at + "txtBeforeEnergy"), "100");
  EXPECT_EQ(TextAt(at + "txtNextEnergy"), "104");
  EXPECT_EQ(TextAt(at + "txtBeforeSpeed"), "5");
  EXPECT_EQ(TextAt(at + "txtNextSpeed"), "5");
  // A second SetInit on the open pop-up replaces the texts, and a null callback is accepted.
  pop->SetInit(11, 12, nullptr);
  EXPECT_EQ(TextAt(at + "txtInfo"), "Level 12!");
  ASSERT_TRUE(Click(at + "btnConfirm"));
  EXPECT_FALSE(Shown(at + "btnConfirm"));
}

// Covers both ways out: the close button stores the switch without opening a page, and the link
// button stores it, closes the pop-up and opens the configured address.
TEST_F(LevelUpGuideTest, TheWebLinkStoresItsSwitchHoweverItCloses) {
  TableMgr::Instance().configData = std::make_shared<zarvo::vrell::Data::ConfigData>();
  TableMgr::Instance().configData->strFrontWebLinkUrl = "https://vrell.example/event";
  auto* pop = root->UiOpen<zarvo::vrell::Ui::PopWebLink>(Ui_Type::Ui_PopWebLink,
                                                          root->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup));
  ASSERT_NE(pop, nullptr);
  const std::string base = "uiParentPopup/Ui_PopupWebLink/";
  ASSERT_TRUE(Click(base + "togCloseAways"));
  ASSERT_TRUE(Click(base + "btn_Close"));
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::KEY_WEBLINK_POP, -1), 1);
  EXPECT_TRUE(Opened().empty());

  ASSERT_NE(root->UiOpen(Ui_Type::Ui_PopWebLink, root->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup)), nullptr);
  // The pop-up comes back with the switch on, so this click turns it off and the link button then
  // stores 0.
  ASSERT_TRUE(Click(base + "togCloseAways"));
  ASSERT_TRUE(Click(base + "btn_WebLink"));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::KEY_WEBLINK_POP, -1), 0);
  EXPECT_FALSE(Shown(base + "btn_WebLink"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://vrell.example/event"});
}

class GuideTest : public account_test::AccountTest {
 protected:
  // Fills the table so that order and index oppose each other: with 9 rows, index 1 gets order 9
  // and index 9 gets order 1, so Title_9 belongs on top. A guide that listed by index would show
  // the reverse.
  static void Rows(int count) {
    auto& table = TableMgr::Instance().guide_local_table;
    table.clear();
    // Listed by order, which runs against the index.
    for (int i = 0; i < count; ++i) {
      table.insert_or_assign(i + 1, zarvo::vrell::Data::GuideLocalTable{i + 1, count - i, "https://video.example/" +
                                                                            std::to_string(i + 1), "Icon",
                                                                        "Title_" + std::to_string(i + 1), "Desc"});
    }
  }
  zarvo::vrell::Ui::Common::UIGuide* Open() {
    return root->GetOpenUi<zarvo::vrell::Ui::Common::UIGuide>(Ui_Type::UI_Guide);
  }
  // The shown rows' titles, top to bottom.
  static std::vector<std::string> Titles(zarvo::vrell::Ui::Common::UIGuide& guide) {
    std::vector<std::string> titles;
    for (const auto& row : guide.scroll()->items()) {
      // Rows left over from a longer list stay in items() but are inactive, so they are skipped
      // here.
      if (row && row->activeSelf()) titles.push_back(row->transform().Find("txt_Title")->gameObject().GetComponent<engine::ui::Text>()->text());
    }
    return titles;
  }
};

// Opens the same guide with 9, 2 and then 0 rows. The table is refilled before each opening,
// because opening is what rebuilds the list; the row objects stay at 9 and the surplus is hidden.
TEST_F(GuideTest, TheGuideListsItsRowsByOrderAndGrowsPastItsPool) {
  Rows(9);
  auto* guide = Open();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(Titles(*guide), (std::vector<std::string>{"Title_9", "Title_8", "Title_7", "Title_6", "Title_5", "Title_4",
                                                      "Title_3", "Title_2", "Title_1"}));
  EXPECT_EQ(guide->scroll()->items().size(), 9u);

  Rows(2);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Titles(*guide), (std::vector<std::string>{"Title_2", "Title_1"}));
  EXPECT_EQ(guide->scroll()->items().size(), 9u) << "rows are kept for reuse";

  Rows(0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Titles(*guide).empty());
  EXPECT_TRUE(guide->gameObject().activeSelf()) << "an empty guide still opens";
}

TEST_F(GuideTest, TheTutorialButtonOpensTheSlides) {
  Rows(1);
  // Gives the slider one slide to show before the tutorial button asks for it.
  TableMgr::Instance().opening_slider_table.insert_or_assign(0, zarvo::vrell::Data::OpeningSlideTable{0, 1, "Slide"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click("uiParentTop/UI_Guide/btn_Tutorial"));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::UI_PopSlider));
}

}  // namespace
