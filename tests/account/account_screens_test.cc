// Every account screen stands over what is behind it: it fills the screen,
// and a touch beside its panel goes to the screen, not to the HUD or the
// world under it.
#include <string>
#include <vector>

#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_type.h"
#include "tests/account/account_test.h"

namespace {

using zarvo::vrell::Common::Ui_Type;

class AccountScreensTest : public account_test::AccountTest {
 protected:
  AccountScreensTest() {
    LoadBundleNamed("account_screens", {"UI_Bank", "Pop_Withdrawal", "Pop_NftDelete", "Pop_VqAds", "Pop_FinancialAdvice"});
  }
};

TEST_F(AccountScreensTest, EachScreenFillsTheScreenAndTakesTheTouchesBesideItsPanel) {
  // The slides close themselves without a slide to show.
  zarvo::vrell::Table::TableMgr::Instance().opening_slider_table.insert_or_assign(
      0, zarvo::vrell::Data::OpeningSlideTable{0, 1, "Slide_0"});
  const std::vector<Ui_Type> screens{
      Ui_Type::Ui_Popup_Setting,   Ui_Type::Ui_Popup_Option_New, Ui_Type::UI_PopSlider,
      Ui_Type::UI_Guide,           Ui_Type::Ui_Bank,             Ui_Type::Ui_Pop_MyInfo,
      Ui_Type::Ui_Pop_Mail,        Ui_Type::Ui_Pop_UnRegister,   Ui_Type::UI_Pop_DeleteNFT,
      Ui_Type::Ui_Popup_LevelUp,   Ui_Type::Ui_Popup_Text_Terms, Ui_Type::Ui_Popup_Text_Agree,
      Ui_Type::Ui_Pop_VQ_AdsDetail, Ui_Type::Ui_PopWebLink,      Ui_Type::UI_FinancialAdvice,
  };
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // The corners of the screen, far from any panel.
  const std::vector<engine::Vector2> beside{{20, 20}, {width - 20, 20}, {20, height - 20}, {width - 20, height - 20}};
  auto& touch = engine::ui::EventSystem::current();
  for (const Ui_Type type : screens) {
    SCOPED_TRACE(std::string(zarvo::vrell::Common::FindUiTypeInfo(type)->name));
    zarvo::vrell::Ui::Common::UiBase* screen = root->GetOpenUi(type);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    for (const engine::Vector2& point : beside) {
      engine::GameObject* took = touch.Raycast(point);
      EXPECT_EQ(took, &screen->gameObject())
          << "at (" << point.x << ", " << point.y << "): " << (took ? took->transform().Path() : "nothing");
    }
    screen->CloseLayer();
    screen->gameObject().SetActive(false);
  }
}

// The terms text fits the screen it opens on, upright in the lobby or sideways
// in the world, each time it opens again: its panel and its close stand
// inside the screen, and a touch on the close puts it away.
TEST_F(AccountScreensTest, TheTermsTextFitsTheScreenItOpensOnAndClosesByTouch) {
  const auto inside = [](engine::GameObject& part) {
    const auto corners = static_cast<engine::ui::RectTransform&>(part.transform()).GetWorldCorners();
    return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= static_cast<float>(engine::Screen::width()) &&
           corners[2].y <= static_cast<float>(engine::Screen::height());
  };
  const struct {
    int width, height;
  } screens[] = {{1080, 1920}, {1920, 1080}, {1080, 1920}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    engine::Screen::SetResolution(screen.width, screen.height, true);
    zarvo::vrell::Ui::Common::UiBase* terms = root->UiOpen(Ui_Type::Ui_Popup_Text_Terms);
    ASSERT_NE(terms, nullptr);
    Run(0.04f);
    for (const char* part : {"img_Panel", "txt_Text", "btnClose"}) {
      EXPECT_TRUE(inside(terms->transform().Find(part)->gameObject())) << part;
    }
    const engine::ui::TouchProbe probe =
        engine::ui::TouchScreen::Tap(terms->transform().Find("btnClose")->gameObject());
    EXPECT_TRUE(probe.reaches()) << probe.miss;
    EXPECT_FALSE(terms->gameObject().activeSelf());
  }
}

}  // namespace
