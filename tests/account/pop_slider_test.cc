// The opening slides: the strip, the arrows and dots as it moves, and the
// switch that stops the slides at world entry.
#include "src/account/pop_slider.h"

#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/toggle.h"
#include "src/core/player_prefs_strings.h"
#include "src/data/table_mgr.h"
#include "tests/account/account_test.h"

namespace {

using zarvo::vrell::Common::PlayerPrefsStrings;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Table::TableMgr;
using zarvo::vrell::Ui::Common::PopSlider;

constexpr const char* kPop = "uiParentPopup/Pop_Slider";
std::string At(const std::string& part) { return std::string(kPop) + "/" + part; }

// Fixture for the slides. Tests fill the shared slide table first and open the pop-up afterwards,
// since the opening builds the strip from that table.
class PopSliderTest : public account_test::AccountTest {
 protected:
  // Replaces the whole table, as it outlives a single test. Slides(2) leaves the entries {0, 1,
  // "Slide_0"} and {1, 2, "Slide_1"} under the keys 0 and 1.
  static void Slides(int count) {
    auto& table = TableMgr::Instance().opening_slider_table;
    table.clear();
    for (int i = 0; i < count; ++i) {
      table.insert_or_assign(i, zarvo::vrell::Data::OpeningSlideTable{i, i + 1, "Slide_" + std::to_string(i)});
    }
  }
  PopSlider* Open() { return root->GetOpenUi<PopSlider>(Ui_Type::UI_PopSlider); }
  static engine::Vector2 Strip() {
    return static_cast<engine::ui::RectTransform&>(engine::GameObject::Find(At("rect_ImageGroup"))->transform())
        .anchoredPosition();
  }
  // Which picture slots show, and which dot is the current one.
  static std::vector<bool> Pictures() {
    std::vector<bool> shown;
    // Always three slots, whatever the number of slides, so tests that use this compare against
    // three values.
    for (int i = 0; i < 3; ++i) shown.push_back(Shown(At("rect_ImageGroup/target_image_" + std::to_string(i))));
    return shown;
  }
  static std::string Dot(int i) {
    const auto& sprite =
        engine::GameObject::Find(At("obj_Dots/img_dot_" + std::to_string(i)))->GetComponent<engine::ui::Image>()->sprite();
    // A dot without a picture reads as "none", so a missing sprite fails a comparison instead of
    // ending the run.
    return sprite ? sprite->name() : "none";
  }
  static bool Usable(const char* button) {
    return engine::GameObject::Find(At(button))->GetComponent<engine::ui::Button>()->interactable();
  }
};

TEST_F(PopSliderTest, TheArrowsMoveTheStripOneSlideAtATime) {
  Slides(3);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
  // At the first slide there is nothing to the left, so that arrow is hidden rather than merely
  // locked.
  EXPECT_FALSE(Shown(At("btn_Left")));
  EXPECT_TRUE(Shown(At("btn_Right")));
  EXPECT_EQ(Dot(0), "Slider_Dot_Enable");
  EXPECT_EQ(Dot(1), "Slider_Dot_Disable");

  ASSERT_TRUE(Click(At("btn_Right")));
  EXPECT_FALSE(Usable("btn_Right")) << "no second move while the strip moves";
  // While the strip moves, both the slide that leaves and the one that arrives are shown; the
  // former is hidden once the move ends.
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, true, false}));
  Settle(0.4f);
  // One slide is 888 wide and the strip moves left, so the second slide rests at -888 and the
  // third at -1776.
  EXPECT_EQ(Strip(), engine::Vector2(-888, 0));
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Usable("btn_Right"));
  EXPECT_TRUE(Shown(At("btn_Left")));
  EXPECT_EQ(Dot(1), "Slider_Dot_Enable");
  EXPECT_EQ(Dot(0), "Slider_Dot_Disable");

  ASSERT_TRUE(Click(At("btn_Right")));
  Settle(0.4f);
  EXPECT_EQ(Strip(), engine::Vector2(-1776, 0));
  EXPECT_FALSE(Shown(At("btn_Right"))) << "the last slide";
  ASSERT_TRUE(Click(At("btn_Left")));
  Settle(0.4f);
  EXPECT_EQ(Strip(), engine::Vector2(-888, 0));
  EXPECT_TRUE(Shown(At("btn_Right")));
  EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));

  // A new opening starts from the first slide again.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Strip(), engine::Vector2(0, 0));
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
}

TEST_F(PopSliderTest, ASingleSlideKeepsTheRightArrowWhichDoesNothing) {
  Slides(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown(At("btn_Right")));
  // The arrow can be clicked, but there is no second slide to go to, so the strip stays at 0 and
  // the left arrow stays hidden.
  ASSERT_TRUE(Click(At("btn_Right")));
  Settle(0.4f);
  EXPECT_EQ(Strip(), engine::Vector2(0, 0));
  EXPECT_FALSE(Shown(At("btn_Left")));
}

TEST_F(PopSliderTest, WithoutSlidesThePopUpClosesAtOnce) {
  Slides(0);
  // The opening still returns the pop-up; it is merely no longer shown afterwards.
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Shown(kPop));
}

TEST_F(PopSliderTest, TheSwitchDecidesWhetherTheSlidesOpenAtWorldEntry) {
  Slides(2);
  ASSERT_NE(Open(), nullptr);
  // The fallback of -1 proves that the opening itself stored the 1, because an absent key would
  // give -1.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerPrefsStrings::Allow_Slider_Pop, -1), 1) << "written when absent";
  const auto* toggle = engine::GameObject::Find(At("toggle_ShowAgain"))->GetComponent<engine::ui::Toggle>();
  // Switch and stored value run opposite ways: off goes with 1, where the slides open at world
  // entry, and on goes with 0, where they do not.
  EXPECT_FALSE(toggle->isOn());
  ASSERT_TRUE(Click(At("toggle_ShowAgain")));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerPrefsStrings::Allow_Slider_Pop, -1), 0);
  ASSERT_TRUE(Click(At("btn_Close")));
  EXPECT_FALSE(Shown(kPop));

  ASSERT_NE(Open(), nullptr);
  // The pointer was taken before the pop-up closed and still serves, because a new opening shows
  // the same object again.
  EXPECT_TRUE(toggle->isOn()) << "the stored choice";
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerPrefsStrings::Allow_Slider_Pop, -1), 0) << "opening keeps it";
  ASSERT_TRUE(Click(At("toggle_ShowAgain")));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerPrefsStrings::Allow_Slider_Pop, -1), 1);
}

}  // namespace
