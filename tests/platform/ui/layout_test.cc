/*
 * Lays out scroll content, rows, labels and grids and compares the resulting rects with sums done
 * by hand. Each test configures a group or fitter, adds children, then triggers the layout either
 * at once through LayoutRebuilder or with the next engine tick, and reads the rects afterwards.
 * Positions are in screen pixels with y growing upward, so the first row has the highest y.
 */
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

// The rect's bottom-left corner and size on the screen.
Rect ScreenRect(GameObject& object) {
  // Corner 0 is the bottom-left and corner 2 the top-right, which is enough for a rect that is not
  // rotated.
  const auto corners = RectOf(object).GetWorldCorners();
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

TEST_F(LayoutTest, ScrollContentIsSizedFromItsRows) {
  GameObject& view = Target("Scroll", canvas_object, {100, 100, 200, 200});
  GameObject& list = CreateUiObject("Content", &view.transform());
  RectTransform& content = RectOf(list);
  // Anchored along the view's top edge with its pivot there, the content takes the view's width of
  // 200 and grows downward as rows are added.
  content.set_anchorMin({0, 1});
  content.set_anchorMax({1, 1});
  content.set_pivot({0.5f, 1});
  content.set_sizeDelta({0, 0});
  auto& column = list.AddComponent<VerticalLayoutGroup>();
  column.set_padding({5, 5, 5, 5});
  column.set_spacing(10);
  // Rows keep their own height of 50. Their width is left to the group, which gives 200 - 5 - 5 =
  // 190.
  column.set_childControlHeight(false);
  column.set_childForceExpandHeight(false);
  list.AddComponent<ContentSizeFitter>().set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.set_content(&content);

  // The pivot is moved to the centre, so the expected rects hold only if the layout allows for a
  // child's pivot.
  for (int i = 0; i < 5; ++i) RectOf(Box("Row" + std::to_string(i), list, {0, 0, 100, 50})).set_pivot({0.5f, 0.5f});
  Box("Hidden", list, {0, 0, 100, 50}).SetActive(false);
  Box("Badge", list, {0, 0, 10, 10}).AddComponent<LayoutElement>().set_ignoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);

  EXPECT_FLOAT_EQ(content.rect().height, 5 + 5 * 50 + 4 * 10 + 5);
  // Rows are stacked from the top inside the padding and stretched across.
  EXPECT_EQ(ScreenRect(*GameObject::Find("Row0")), Rect(105, 245, 190, 50));
  // Each row is 50 + 10 below the one before: 245 - 4 * 60 = 5.
  EXPECT_EQ(ScreenRect(*GameObject::Find("Row4")), Rect(105, 5, 190, 50));

  // At the bottom, the content of 300 in a view of 200 is shifted up by the 100 that does not fit.
  scroll.set_verticalNormalizedPosition(0);  // the bottom
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 300 - 200);

  // A row added later is laid out with the next frame.
  Box("Row5", list, {0, 0, 100, 50});
  engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(content.rect().height, 360);
  // The content's top stays 100 above the view's (at 400); the new row sits
  // below the padding and five rows of 50 with their spacing.
  EXPECT_FLOAT_EQ(ScreenRect(*GameObject::Find("Row5")).y, 400 - 5 - 5 * 60 - 50);
}

// The icon gets its preferred 60, the spacing takes 20, and the one flexible child takes the rest:
// 400 - 60 - 20 = 320. Heights are not controlled, so a child of 40 is centred in the bar of 60,
// at y = 10.
TEST_F(LayoutTest, RowsShareExtraSpaceByFlexibleSize) {
  GameObject& bar = Box("Bar", canvas_object, {0, 0, 400, 60});
  auto& row = bar.AddComponent<HorizontalLayoutGroup>();
  row.set_childForceExpandWidth(false);
  row.set_childAlignment(TextAnchor::MiddleCenter);
  row.set_spacing(20);
  GameObject& icon = Box("Icon", bar, {0, 0, 40, 40});
  icon.AddComponent<LayoutElement>().set_preferredWidth(60);
  GameObject& name = Box("Name", bar, {0, 0, 40, 40});
  name.AddComponent<LayoutElement>().set_flexibleWidth(1);
  row.set_childControlHeight(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(bar));

  EXPECT_EQ(ScreenRect(icon), Rect(0, 10, 60, 40));
  EXPECT_EQ(ScreenRect(name), Rect(80, 10, 320, 40));
  // Axis 0 is the horizontal one. A flexible width claims spare room but adds nothing to the
  // preferred size.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(RectOf(bar), 0), 60 + 20);

  // Without flexible children the row is packed by the alignment.
  name.GetComponent<LayoutElement>()->set_enabled(false);
  name.AddComponent<Text>().set_text("abcd");  // 4 half-width characters of 14
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(bar));
  EXPECT_EQ(ScreenRect(icon), Rect(146, 10, 60, 40));
  EXPECT_EQ(ScreenRect(name), Rect(226, 10, 28, 40));
}

TEST_F(LayoutTest, TextSizesItsLabelAndWraps) {
  GameObject& label = Box("Label", canvas_object, {0, 0, 10, 10});
  Text& text = label.AddComponent<Text>();
  text.set_fontSize(20);
  // The colour tags take no width in the layout but stay in the text that is read back.
  text.set_text("<color=#ff0000>Hi</color> 낚시\nabc");
  auto& fitter = label.AddComponent<ContentSizeFitter>();
  fitter.set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label));
  // "Hi 낚시": three half-width and two full-width characters.
  EXPECT_EQ(RectOf(label).rect().size(), Vector2(70, 40));
  EXPECT_EQ(text.text(), "<color=#ff0000>Hi</color> 낚시\nabc");

  fitter.set_horizontalFit(ContentSizeFitter::FitMode::Unconstrained);
  // At a width of 30, "Hi " fills the first line and the two Hangul characters, 20 wide each, need
  // a line apiece. "abc" just fits on one, which makes four lines.
  RectOf(label).set_sizeDelta({30, 10});
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label));
  EXPECT_FLOAT_EQ(RectOf(label).rect().height, (3 + 1) * 20);
}

// Five cells in two columns make three rows. Cell0 starts at 320 - 100 = 220, and Cell4 is alone
// in the bottom row at y = 0.
TEST_F(LayoutTest, GridFillsRowsOfCells) {
  GameObject& bag = Box("Bag", canvas_object, {0, 0, 500, 10});
  auto& grid = bag.AddComponent<GridLayoutGroup>();
  grid.set_cellSize({100, 100});
  grid.set_spacing({10, 10});
  grid.set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid.set_constraintCount(2);
  bag.AddComponent<ContentSizeFitter>().set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // The cells are given no size or place of their own; both come from the grid.
  for (int i = 0; i < 5; ++i) CreateUiObject("Cell" + std::to_string(i), &bag.transform());
  engine.Tick(0.02f);

  EXPECT_FLOAT_EQ(RectOf(bag).rect().height, 3 * 100 + 2 * 10);
  EXPECT_EQ(ScreenRect(*GameObject::Find("Cell0")), Rect(0, 220, 100, 100));
  EXPECT_EQ(ScreenRect(*GameObject::Find("Cell1")), Rect(110, 220, 100, 100));
  EXPECT_EQ(ScreenRect(*GameObject::Find("Cell4")), Rect(0, 0, 100, 100));

  grid.set_constraint(GridLayoutGroup::Constraint::Flexible);
  // The four columns are 4 * 100 + 3 * 10 = 430 wide and stay at the bag's left, so filling from
  // the right puts Cell0 at x = 330. Cell4 wraps to the second row under it.
  grid.set_startCorner(GridLayoutGroup::Corner::UpperRight);
  engine.Tick(0.02f);
  // Four 110-wide columns fit in 500; the first cell takes the right end.
  EXPECT_FLOAT_EQ(RectOf(bag).rect().height, 2 * 100 + 10);
  EXPECT_EQ(ScreenRect(*GameObject::Find("Cell0")), Rect(330, 110, 100, 100));
  EXPECT_EQ(ScreenRect(*GameObject::Find("Cell4")), Rect(330, 0, 100, 100));
}

}  // namespace
}  // namespace engine::ui
