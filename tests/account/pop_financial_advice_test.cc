/*
 * Exercises the partner bank advisor, which types its line in over time and chooses its buttons by
 * visit. A first visit shows the greeting with the talk and advert buttons; a later one shows the
 * invitation with the two app buttons inside the visit window, or the farewell outside it. UiOpen
 * shows the pop-up and SetDataValue then starts the line, so tests follow that order and tick
 * frames to watch the text grow.
 */
#include "src/account/pop_financial_advice.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "src/data/table_mgr.h"
#include "tests/account/partner_bank_fixture.h"

namespace {

using account_test::kTick;
using account_test::kWindowLength;
using account_test::kWindowStart;
using zarvo::vrell::Common::E_Ui_Root_Popup;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Ui::Common::PopFinancialAdvice;

constexpr const char* kPop = "uiParentPopup/Pop_FinancialAdvice";
// The tags are there so that the typing test can notice one being cut in half.
const std::string kGreeting = "<b>Welcome</b> to the partner bank";
const std::string kFarewell = "See you again";
const std::string kInvitation = "Visit our apps today";

std::string At(const std::string& part) { return std::string(kPop) + "/" + part; }

class PopFinancialAdviceTest : public account_test::PartnerBankTest {
 protected:
  PopFinancialAdviceTest() {
    SetText("UI_VQ_withtalk_dialog1_text", kGreeting);
    SetText("UI_VQ_withtalk_dialog2_text", kFarewell);
    SetText("UI_VQ_withtalk_dialog3_text", kInvitation);
    // Three days into the window, so a later visit gets the invitation unless a test moves the
    // clock.
    SetUtcNow(kWindowStart + engine::TimeSpan::FromDays(3));
  }

  // As its openers do: on the pop-up layer, then the first-visit flag.
  PopFinancialAdvice* Open(bool firstOpen) {
    auto* pop = root->UiOpen<PopFinancialAdvice>(Ui_Type::UI_FinancialAdvice, root->GetParent(E_Ui_Root_Popup));
    if (pop != nullptr) pop->SetDataValue(firstOpen);
    return pop;
  }
  // The advisor's line, shown or not.
  std::string Line() const {
    // Goes through the screen's transform, so the line can still be read after the pop-up has
    // closed.
    const engine::Transform* line = root->UiGet(Ui_Type::UI_FinancialAdvice)->transform().Find("txt_Coment");
    return line->gameObject().GetComponent<engine::ui::Text>()->text();
  }
};

TEST_F(PopFinancialAdviceTest, AFirstVisitTypesTheGreetingInWithItsTagsWhole) {
  ASSERT_NE(Open(true), nullptr);
  EXPECT_TRUE(Shown(At("obj_content1")));
  EXPECT_FALSE(Shown(At("obj_content2")));
  EXPECT_EQ(Line(), "");

  std::vector<std::string> typed;
  // 100 frames of 0.02 s make the two seconds in which the line must be complete.
  for (int frame = 0; frame < 100; ++frame) {
    engine.Tick(0.02f);
    // Keeps a text only when it differs from the last one, so the count below is the number of
    // visible steps.
    if (typed.empty() || typed.back() != Line()) typed.push_back(Line());
  }
  EXPECT_GT(typed.size(), 10u) << "revealed progressively";
  EXPECT_EQ(typed.back(), kGreeting) << "complete after two seconds";
  for (const std::string& shown : typed) {
    // A tag revealed halfway, such as "<b", would have one opening bracket and no closing one.
    EXPECT_EQ(std::ranges::count(shown, '<'), std::ranges::count(shown, '>')) << shown;
  }
}

struct VisitCase {
  const char* name;
  engine::TimeSpan fromStart;  // the UTC time of the opening, after the visit window's start
  bool visit;
};
void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class PopFinancialAdviceReturn : public PopFinancialAdviceTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(PopFinancialAdviceReturn, ALaterVisitOffersTheAppsOnlyInsideTheVisitWindow) {
  const VisitCase& c = GetParam();
  // Moves the clock before opening, because the visit decision is made when the screen is filled.
  SetUtcNow(kWindowStart + c.fromStart);
  ASSERT_NE(Open(false), nullptr);
  EXPECT_FALSE(Shown(At("obj_content1")));
  EXPECT_TRUE(Shown(At("obj_content2")));
  EXPECT_EQ(Shown(At("obj_content2/obj_Btn_Visit")), c.visit);
  EXPECT_EQ(Shown(At("obj_content2/obj_Btn_Close")), !c.visit);
  Run(2.1f);
  EXPECT_EQ(Line(), c.visit ? kInvitation : kFarewell);
}

// Both ends belong to the window, and one tick beyond either is outside. One tick before the start
// is almost 09:00 on 1 May in the device's zone, so code that read local time would wrongly offer
// the visit.
INSTANTIATE_TEST_SUITE_P(UtcWindow, PopFinancialAdviceReturn,
                         ::testing::Values(VisitCase{"AtTheStartInstant", engine::TimeSpan(), true},
                                           VisitCase{"AtTheEndInstant", kWindowLength, true},
                                           VisitCase{"JustBeforeTheStartThoughLocallyAfter", -kTick, false},
                                           VisitCase{"JustAfterTheEnd", kWindowLength + kTick, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopFinancialAdviceTest, ReopeningWhileTypingStartsTheNewLineFromEmpty) {
  PopFinancialAdvice* pop = Open(true);
  ASSERT_NE(pop, nullptr);
  Run(1.0f);
  ASSERT_FALSE(Line().empty());

  // The greeting is one second into its typing here. A new line of 0.5 s finishes first, so a
  // greeting still running would overwrite it during the 3 s watched below and fail the prefix
  // check.
  pop->cur_duration = 0.5f;  // the new line ends while the greeting would still be typing
  ASSERT_NE(Open(false), nullptr);
  EXPECT_EQ(Line(), "");
  for (int frame = 0; frame < 150; ++frame) {
    engine.Tick(0.02f);
    ASSERT_TRUE(kInvitation.starts_with(Line())) << "the greeting's typing is over: " << Line();
  }
  EXPECT_EQ(Line(), kInvitation);
}

TEST_F(PopFinancialAdviceTest, TheChatPagesNextClosesTheWorldPagesAndOpensTheAdvisorForALaterVisit) {
  OpenLobby();  // the application root's page-message handler
  OpenWorldPages();
  ASSERT_EQ(device::Services::Headless().web_views.Views().size(), 3u);
  View(1).PostPageMessage("nextFromWeb");
  // One frame is enough for the page's message to be handled.
  engine.Tick(0.02f);
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 1u) << "only the lobby page is left";
  EXPECT_TRUE(root->UiOpenError().empty()) << root->UiOpenError();
  ASSERT_TRUE(Shown(kPop));
  EXPECT_FALSE(Shown(At("obj_content1")));
  EXPECT_TRUE(Shown(At("obj_content2")));
  Run(2.1f);
  EXPECT_EQ(Line(), kInvitation) << "inside the visit window";
}

TEST_F(PopFinancialAdviceTest, ClosingStopsTheTyping) {
  ASSERT_NE(Open(true), nullptr);
  Run(0.5f);
  const std::string atClose = Line();
  ASSERT_TRUE(Click(At("btn_Close")));
  EXPECT_FALSE(Shown(kPop));
  // Two more seconds would have finished the greeting, so an unchanged line shows that the typing
  // really stopped.
  Run(2.0f);
  EXPECT_EQ(Line(), atClose);
}

TEST_F(PopFinancialAdviceTest, TheAdvertButtonOpensTheAdvertOfTheLayout) {
  // The advert list is looked up by type, so the key must match the cur_adType set below.
  zarvo::vrell::Table::TableMgr::Instance().dicVQAdsPath[12] = {{"ad_a", false}};
  PopFinancialAdvice* pop = Open(true);
  ASSERT_NE(pop, nullptr);
  // Set after opening, since the button reads both values when it is clicked: the type picks the
  // pictures and cur_Vertical picks the group that is shown.
  pop->cur_adType = 12;
  pop->cur_Vertical = true;
  ASSERT_TRUE(Click(At("obj_content1/btn_WithTalkBanner")));
  EXPECT_FALSE(Shown(kPop));
  EXPECT_TRUE(Shown("uiParentPopup/Pop_VqAds/obj_Vertical_Group/Scroll/Viewport/Content/imageView"));
  EXPECT_FALSE(Shown("uiParentPopup/Pop_VqAds/obj_Horizontal_Group"));
}

TEST_F(PopFinancialAdviceTest, TheTalkButtonClosesAndOpensTheChatPage) {
  ASSERT_NE(Open(true), nullptr);
  ASSERT_TRUE(Click(At("obj_content1/btn_WithTalkPlay")));
  EXPECT_FALSE(Shown(kPop));
  EXPECT_TRUE(ChatPageOpened());
}

TEST_F(PopFinancialAdviceTest, TheVisitButtonsOpenTheTwoAppsAndStayOpen) {
  ASSERT_NE(Open(false), nullptr);
  ASSERT_TRUE(Click(At("obj_content2/obj_Btn_Visit/btn_HalwynTimeVisit")));
  ASSERT_TRUE(Click(At("obj_content2/obj_Btn_Visit/btn_HalwynTimeJoin")));
  // The order tells the buttons apart: the visit button opens webVqHalwynBank and the join button
  // webVqBank.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://halwyn.test/open", "https://bank.test/app"}));
  EXPECT_TRUE(Shown(kPop));
}

}  // namespace
