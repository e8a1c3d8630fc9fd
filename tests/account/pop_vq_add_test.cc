/*
 * Drives the advert pop-up through its whole path: it is opened, handed either an advert board or
 * a bare advert number, fills one of two scroll contents with picture views, and reacts to a tap
 * on a picture. The pictures and events come from the shared TableMgr, and the link state from
 * PlayerData, so both are set before the step that reads them. The views are kept between openings
 * and move between the two contents, which is why many tests open the pop-up more than once. A tap
 * leads to the chat page, to an outside address or to a message, depending on the event, the link
 * state and the time.
 */
#include "src/account/pop_vq_add.h"

#include <any>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/vq_ad_object_data.h"
#include "tests/account/account_test.h"
#include "tests/account/partner_bank_fixture.h"

namespace {

using account_test::kTick;
using account_test::kWindowLength;
using account_test::kWindowStart;
using Shared::eAuthState;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Data::VqAdEventData;
using zarvo::vrell::Data::VqAdObjectData;
using zarvo::vrell::Table::TableMgr;
using zarvo::vrell::Ui::Popup::PopVqAdd;
using Names = std::vector<std::string>;

constexpr const char* kPop = "uiParentPopup/Pop_VqAds";
// The two contents, under the pop-up.
constexpr const char* kStrip = "obj_Horizontal_Group/Scroll/Viewport/Content";
constexpr const char* kList = "obj_Vertical_Group/Scroll/Viewport/Content";

std::string At(const std::string& part) { return std::string(kPop) + "/" + part; }

// Sets just the two fields these tests depend on: the advert number and which of the two
// presentations to use.
VqAdObjectData Board(std::int32_t id, bool vertical) {
  VqAdObjectData board;
  board.id = id;
  board.isVertical = vertical;
  return board;
}

class PopVqAddTest : public account_test::PartnerBankTest {
 protected:
  // Advert 5 has three pictures, 6 has two that 5 does not use, and 7 has all five. The differing
  // counts make the pop-up add, hide and reuse views when tests switch between them.
  PopVqAddTest() {
    auto& pictures = TableMgr::Instance().dicVQAdsPath;
    pictures[5] = {{"ad_a", false}, {"ad_b", true}, {"ad_c", false}};
    pictures[6] = {{"ad_d", false}, {"ad_e", false}};
    pictures[7] = {{"ad_a", false}, {"ad_b", false}, {"ad_c", false}, {"ad_d", false}, {"ad_e", false}};
  }

  // As the advert boards do: open, then hand the value over.
  PopVqAdd* Open(const std::any& data) {
    auto* pop = root->GetOpenUi<PopVqAdd>(Ui_Type::Ui_Pop_VQ_AdsDetail);
    // A failed opening is returned as null without handing the value over, so the test's own
    // assertion reports it.
    if (pop != nullptr) pop->SetDataValue(data);
    return pop;
  }
  // A content of the pop-up, shown or not.
  engine::ui::RectTransform& Content(const std::string& path) const {
    // Goes through UiGet rather than a search by path, so the content of the hidden presentation
    // can be inspected as well.
    return static_cast<engine::ui::RectTransform&>(*root->UiGet(Ui_Type::Ui_Pop_VQ_AdsDetail)->transform().Find(path));
  }
  // The picture views under a content, in sibling order.
  std::vector<engine::GameObject*> Views(const std::string& path) const {
    std::vector<engine::GameObject*> views;
    for (engine::Transform* child : Content(path).children()) views.push_back(&child->gameObject());
    return views;
  }
  // The sprites of the views shown under a content, in sibling order; "-"
  // for a view without a sprite.
  Names ShownPictures(const std::string& path) const {
    Names names;
    for (engine::GameObject* view : Views(path)) {
      // Looks at the view's own flag and not at its parents, so a view left switched on inside a
      // hidden content would still be listed.
      if (!view->activeSelf()) continue;
      const auto& sprite = view->GetComponent<engine::ui::Image>()->sprite();
      names.push_back(sprite ? sprite->name() : "-");
    }
    return names;
  }
};

// The value is held as std::any because openers hand over two kinds: a board, which carries its
// presentation, or an advert number alone.
struct LayoutCase {
  const char* name;
  std::any data;
  bool vertical;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PopVqAddLayouts : public PopVqAddTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PopVqAddLayouts, ShowsTheAdvertsPicturesInOrderInItsPresentation) {
  const LayoutCase& c = GetParam();
  // Advert 6 is opened in the opposite presentation first, so its two views have to change
  // contents and a third has to be added for advert 5.
  ASSERT_NE(Open(Board(6, !c.vertical)), nullptr);  // the views exist, the other way round
  Content(kStrip).set_anchoredPosition({40, -70});  // as the player left them scrolled
  Content(kList).set_anchoredPosition({40, -70});

  ASSERT_NE(Open(c.data), nullptr);
  EXPECT_EQ(Shown(At("obj_Vertical_Group")), c.vertical);
  EXPECT_EQ(Shown(At("obj_Horizontal_Group")), !c.vertical);
  const char* shown = c.vertical ? kList : kStrip;
  EXPECT_EQ(ShownPictures(shown), (Names{"ad_a", "ad_b", "ad_c"}));
  // No shown view may stay behind in the other content, even though that content is hidden.
  EXPECT_EQ(ShownPictures(c.vertical ? kStrip : kList), Names{});
  // Moving a view to another parent can change its local scale, so each one has to be back at one.
  for (engine::GameObject* view : Views(shown)) EXPECT_EQ(view->transform().localScale(), engine::Vector3::one());
  if (c.vertical) {
    EXPECT_EQ(Content(kList).anchoredPosition(), engine::Vector2::zero());
  } else {
    // From (40, -70) only the horizontal scroll is reset, giving (0, -70); the vertical list above
    // goes back to zero on both axes.
    EXPECT_EQ(Content(kStrip).anchoredPosition(), engine::Vector2(0, -70)) << "the strip keeps its height";
    const auto views = Views(kStrip);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(static_cast<engine::ui::RectTransform&>(views[1]->transform()).sizeDelta(), engine::Vector2(10, 20))
        << "each picture at its native size";
  }
}

// The third case passes a bare number, which carries no presentation, and is expected to use the
// horizontal strip.
INSTANTIATE_TEST_SUITE_P(Openers, PopVqAddLayouts,
                         ::testing::Values(LayoutCase{"VerticalBoard", Board(5, true), true},
                                           LayoutCase{"HorizontalBoard", Board(5, false), false},
                                           LayoutCase{"AdvertTypeOfAWorldObject", std::int32_t{5}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopVqAddTest, PictureViewsAreKeptAndReusedAcrossOpenings) {
  ASSERT_NE(Open(Board(7, false)), nullptr);
  const std::vector<engine::GameObject*> made = Views(kStrip);
  ASSERT_EQ(made.size(), 5u);
  // The handles turn false once their object is destroyed, which the raw pointers in the other
  // list cannot show.
  std::vector<engine::Handle<engine::GameObject>> alive(made.begin(), made.end());
  root->UiClose(Ui_Type::Ui_Pop_VQ_AdsDetail);

  ASSERT_NE(Open(Board(6, true)), nullptr);
  // Two pictures need two views, so the first two move to the list. The other three stay in the
  // strip, hidden, as the next checks show.
  EXPECT_EQ(Views(kList), (std::vector<engine::GameObject*>{made[0], made[1]})) << "the first two views moved over";
  EXPECT_EQ(ShownPictures(kList), (Names{"ad_d", "ad_e"}));
  EXPECT_EQ(ShownPictures(kStrip), Names{});
  for (const auto& view : alive) EXPECT_TRUE(view) << "no view is destroyed";

  ASSERT_NE(Open(Board(7, false)), nullptr);
  // Compared by pointer and in order: the two views that had moved away must return in front of
  // the three that stayed, or the pictures would be out of sequence.
  EXPECT_EQ(Views(kStrip), made) << "no new views, back in picture order";
  EXPECT_EQ(ShownPictures(kStrip), (Names{"ad_a", "ad_b", "ad_c", "ad_d", "ad_e"}));
}

TEST_F(PopVqAddTest, AnAdvertWithoutPicturesWarnsAndLeavesThePopUpOpenAndEmpty) {
  // An advert with pictures is shown first, so the check at the end proves that its views are
  // hidden and not just that none were ever made.
  ASSERT_NE(Open(Board(5, false)), nullptr);
  ASSERT_NE(Open(Board(99, false)), nullptr);
  EXPECT_EQ(account_test::ShownMessageBox(), "Notice: Unknown advert");
  EXPECT_TRUE(Shown(kPop));
  EXPECT_EQ(ShownPictures(kStrip), Names{});
}

TEST_F(PopVqAddTest, AValueOfAnotherKindClosesThePopUp) {
  // The text "5" is not turned into the number 5: a value of any other type closes the pop-up, and
  // without a message.
  ASSERT_NE(Open(std::string("5")), nullptr);
  EXPECT_FALSE(Shown(kPop));
  EXPECT_EQ(account_test::ShownMessageBox(), "");
}

TEST_F(PopVqAddTest, APictureWithoutASpriteShowsAnEmptyImage) {
  TableMgr::Instance().dicVQAdsPath[8] = {{"no_such_picture", false}, {"ad_a", false}};
  ASSERT_NE(Open(std::int32_t{8}), nullptr);
  // The view without a sprite keeps its place in the row, so the pictures after it do not move up.
  EXPECT_EQ(ShownPictures(kStrip), (Names{"-", "ad_a"}));
}

TEST_F(PopVqAddTest, APictureOfAnAdvertWithoutAnEventDoesNothing) {
  ASSERT_NE(Open(std::int32_t{5}), nullptr);
  ASSERT_TRUE(Click(At(kStrip) + "/imageView"));
  EXPECT_TRUE(Shown(kPop));
  EXPECT_FALSE(ChatPageOpened());
  EXPECT_EQ(Opened(), Names{});
}

// Where a tap on a picture leads.
enum class Target { ChatPage, Browser, Blocked };

// One tap with all that decides its outcome: the event's type and link check, the player's link
// state, and the moment of the tap counted from the window's start.
struct TapCase {
  const char* name;
  std::uint32_t eventType;
  std::uint32_t halwyn_check;
  eAuthState link;
  engine::TimeSpan fromStart;  // the UTC time of the tap, after the chat window's start
  Target target;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class PopVqAddTaps : public PopVqAddTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PopVqAddTaps, APictureLeadsToItsAdvertsTarget) {
  const TapCase& c = GetParam();
  TableMgr::Instance().dicVQAdEventData[5] = VqAdEventData{5, c.eventType, c.halwyn_check, "https://bank.test/ad5"};
  zarvo::vrell::Player::PlayerData::Instance().auth_qvHalwyn = c.link;
  // The clock is set before the tap, because the window is judged by the time of the tap.
  SetUtcNow(kWindowStart + c.fromStart);
  ASSERT_NE(Open(Board(5, true)), nullptr);

  ASSERT_TRUE(Click(At(kList) + "/imageView"));
  EXPECT_EQ(ChatPageOpened(), c.target == Target::ChatPage);
  EXPECT_EQ(Opened(), c.target == Target::Browser ? Names{"https://bank.test/ad5"} : Names{});
  // An empty string stands for no message box, so the cases that are not blocked also prove that
  // nothing was shown.
  EXPECT_EQ(account_test::ShownMessageBox(), c.target == Target::Blocked ? "Notice: Link the banking app first" : "");
  // The pop-up closes when the tap leads somewhere and stays open when it is blocked.
  EXPECT_EQ(Shown(kPop), c.target == Target::Blocked);
}

const engine::TimeSpan kInside = engine::TimeSpan::FromDays(3);
const engine::TimeSpan kOutside = engine::TimeSpan::FromDays(40);

// Type 1 opens the chat page at any time, type 0 only inside the window and the address outside
// it, and type 2 the address always. Both ends of the window count as inside, so the cases just
// outside lie one tick away. A link check of 1 blocks the tap until the link is Complete; a check
// of 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Events, PopVqAddTaps,
    ::testing::Values(
        TapCase{"ChatPageAtAnyTime", 1, 0, eAuthState::Wait, kOutside, Target::ChatPage},
        TapCase{"WindowedChatPageAtTheStartInstant", 0, 0, eAuthState::Wait, engine::TimeSpan(), Target::ChatPage},
        TapCase{"WindowedChatPageAtTheEndInstant", 0, 0, eAuthState::Wait, kWindowLength, Target::ChatPage},
        TapCase{"WindowedAddressJustBeforeTheStart", 0, 0, eAuthState::Wait, -kTick, Target::Browser},
        TapCase{"WindowedAddressJustAfterTheEnd", 0, 0, eAuthState::Wait, kWindowLength + kTick, Target::Browser},
        TapCase{"OtherTypeOpensTheAddressEvenInTheWindow", 2, 0, eAuthState::Wait, kInside, Target::Browser},
        TapCase{"BankingAppAdvertBeforeTheLink", 1, 1, eAuthState::Wait, kInside, Target::Blocked},
        TapCase{"BankingAppAdvertAfterTheLink", 2, 1, eAuthState::Complete, kInside, Target::Browser},
        TapCase{"OnlyCheckOneNeedsTheLink", 2, 2, eAuthState::Wait, kInside, Target::Browser}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
