/*
 * Builds small scenes of overlapping rects and checks which object the event system hits and which
 * handlers it then calls. The tests drive events() directly with points, paths or objects and
 * compare names, click counts or journal entries, so no frame is ticked here. Points are screen
 * pixels, and a later sibling covers an earlier one, which makes the order of the Target calls
 * part of each setup. Logged and its two subclasses write into one shared journal, so the order of
 * events across objects can be compared as a single list.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/mask.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using EventSystemTest = UiTest;

// Keeps the order of the hits, topmost first, so one comparison checks both which objects were hit
// and how they were sorted.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> names;
  for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->name());
  return names;
}

// The point (150, 150) lies in all three targets: Back spans 0 to 300, BackChild 50 to 250 and
// Front 100 to 400. At (20, 20) Back is alone.
TEST_F(EventSystemTest, HitTestOrdersTargetsByDrawOrder) {
  GameObject& back = Target("Back", canvas_object, {0, 0, 300, 300});
  Target("BackChild", back, {50, 50, 200, 200});
  Target("Front", canvas_object, {100, 100, 300, 300});
  Box("Frame", canvas_object, {0, 0, 1000, 800});  // no graphic: never hit

  // A later sibling is drawn over an earlier one and all its children.
  EXPECT_EQ(Names(events().RaycastAll({150, 150})), (std::vector<std::string>{"Front", "BackChild", "Back"}));
  EXPECT_EQ(events().Raycast({20, 20})->name(), "Back");
  EXPECT_EQ(events().Raycast({900, 700}), nullptr);
  // Edges: the minimum edge is inside, the maximum outside.
  EXPECT_EQ(events().Raycast({300, 20}), nullptr);
  EXPECT_EQ(events().Raycast({0, 0})->name(), "Back");
}

// PopupLayer is created before Hud, so by hierarchy alone Hud would win at (10, 10). The order 5
// lifts the popup over it and -1 puts it under.
TEST_F(EventSystemTest, SortingOrderOfCanvasesWinsOverHierarchy) {
  GameObject& popup_layer = Box("PopupLayer", canvas_object, {0, 0, 1000, 800});
  Canvas& popup_canvas = popup_layer.AddComponent<Canvas>();
  popup_canvas.set_overrideSorting(true);
  popup_canvas.set_sortingOrder(5);
  popup_layer.AddComponent<GraphicRaycaster>();
  Target("Popup", popup_layer, {0, 0, 200, 200});
  Target("Hud", canvas_object, {0, 0, 200, 200});
  EXPECT_EQ(events().Raycast({10, 10})->name(), "Popup");

  popup_canvas.set_sortingOrder(-1);
  EXPECT_EQ(events().Raycast({10, 10})->name(), "Hud");

  // A nested canvas takes hits only through a raycaster of its own.
  popup_canvas.set_sortingOrder(5);
  // The order is back at 5, so the popup would lead the list if its canvas still took hits.
  // RaycastAll shows that it is gone altogether, not merely sorted lower.
  popup_layer.GetComponent<GraphicRaycaster>()->set_enabled(false);
  EXPECT_EQ(Names(events().RaycastAll({10, 10})), (std::vector<std::string>{"Hud"}));

  // Between root canvases, the higher order is on top.
  GameObject& top = CreateUiObject("TopCanvas");
  // Order 10 on a second root canvas beats the first canvas, where Hud is the target still taking
  // hits at this point.
  top.AddComponent<Canvas>().set_sortingOrder(10);
  top.AddComponent<GraphicRaycaster>();
  Target("Toast", top, {0, 0, 50, 50});
  EXPECT_EQ(events().Raycast({10, 10})->name(), "Toast");
}

// What takes the front target out of hit tests at (150, 150), where the back
// target is underneath.
struct Hiding {
  // Also becomes the suffix of the test's name, so it must be unique in the suite and hold just
  // letters, digits or underscores.
  const char* name;
  // Runs inside the test body, because the objects it changes do not exist yet when the parameter
  // list is built.
  std::function<void(GameObject& front, GameObject& group)> apply;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const Hiding& value, std::ostream* out) { *out << value.name; }

class HitFilterTest : public UiTest, public ::testing::WithParamInterface<Hiding> {};

// The first hit test is an ASSERT: if Front were not on top to begin with, finding Back afterwards
// would prove nothing about the filter. Front fills the group, 100 to 300 on the screen.
TEST_P(HitFilterTest, HiddenTargetsLetTheHitThrough) {
  Target("Back", canvas_object, {0, 0, 400, 400});
  GameObject& group = Box("Group", canvas_object, {100, 100, 200, 200});
  GameObject& front = Target("Front", group, {0, 0, 200, 200});
  ASSERT_EQ(events().Raycast({150, 150})->name(), "Front");
  GetParam().apply(front, group);
  EXPECT_EQ(events().Raycast({150, 150})->name(), "Back");
}

INSTANTIATE_TEST_SUITE_P(
    Filters, HitFilterTest,
    ::testing::Values(
        Hiding{"NotARaycastTarget",
               [](GameObject& front, GameObject&) { front.GetComponent<Image>()->set_raycastTarget(false); }},
        Hiding{"ImageDisabled",
               [](GameObject& front, GameObject&) { front.GetComponent<Image>()->set_enabled(false); }},
        Hiding{"ObjectInactive", [](GameObject& front, GameObject&) { front.SetActive(false); }},
        Hiding{"ParentInactive", [](GameObject&, GameObject& group) { group.SetActive(false); }},
        Hiding{"GroupBlocksNoRaycasts",
               [](GameObject&, GameObject& group) { group.AddComponent<CanvasGroup>().set_blocksRaycasts(false); }},
        Hiding{"OutsideTheMask",
               [](GameObject& front, GameObject& group) {
                 // The mask's rect covers only the group's upper-right quarter.
                 GameObject& clip = Box("Clip", group, {100, 100, 100, 100});
                 // The clip starts at (100, 100) inside the group, so it covers 200 to 300 on the
                 // screen and leaves out (150, 150).
                 clip.AddComponent<RectMask2D>();
                 // Reparenting keeps the world place by default, so Front still covers the tested
                 // point and the mask alone removes it.
                 front.transform().SetParent(&clip.transform());
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two rules undone by an exception: the outer group blocks no raycasts, but the inner one ignores
// its parents and so takes hits again. The mask then limits Row to the clip's area.
TEST_F(EventSystemTest, MasksAndGroupsStillPassWhatTheyAllow) {
  GameObject& outer = Box("Outer", canvas_object, {0, 0, 400, 400});
  outer.AddComponent<CanvasGroup>().set_blocksRaycasts(false);
  GameObject& inner = Box("Inner", outer, {0, 0, 400, 400});
  inner.AddComponent<CanvasGroup>().set_ignoreParentGroups(true);
  GameObject& clip = Target("Clip", inner, {100, 100, 100, 100});
  clip.AddComponent<Mask>();
  // The negative offset puts Row at 0 to 400 on the screen. It covers both tested points, but (50,
  // 50) is outside the clip, which spans 100 to 200.
  Target("Row", clip, {-100, -100, 400, 400});

  EXPECT_EQ(events().Raycast({150, 150})->name(), "Row");
  EXPECT_EQ(events().Raycast({50, 50}), nullptr);
}

// A click by path goes to the named object without a hit test, while a click by point goes to what
// is on top. The point (50, 30) is inside Ok, yet the count stays at 1 because Cover was created
// later.
TEST_F(EventSystemTest, ClickByPathPressesTheObjectWhateverCoversIt) {
  GameObject& popup = Box("Popup", canvas_object, {0, 0, 400, 400});
  GameObject& ok = Target("Ok", popup, {10, 10, 100, 50});
  int clicks = 0;
  ok.AddComponent<Button>().onClick.Add([&] { ++clicks; });
  Target("Cover", canvas_object, {0, 0, 1000, 800});

  EXPECT_TRUE(events().Click("Canvas/Popup/Ok"));
  EXPECT_EQ(clicks, 1);
  events().Click(Vector2{50, 30});  // the cover takes a click by point
  EXPECT_EQ(clicks, 1);

  EXPECT_FALSE(events().Click("Canvas/Popup/Cancel"));
  popup.SetActive(false);
  EXPECT_FALSE(events().Click("Popup/Ok"));
  EXPECT_EQ(clicks, 1);
}

// Rows of a list share one name: a path finds the first, the row itself is
// clicked as it is, and a hidden one not at all.
TEST_F(EventSystemTest, ClickOnAnObjectPressesThatOneOfItsNamesakes) {
  std::vector<int> clicks(3, 0);
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3; ++i) {
    // Rows are 50 high and 60 apart, so none covers another.
    GameObject& row = Target("Row", canvas_object, {0, static_cast<float>(60 * i), 200, 50});
    // The index is captured by value, since each handler outlives its loop pass, and the counters
    // by reference.
    row.AddComponent<Button>().onClick.Add([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
    rows.push_back(&row);
  }
  EXPECT_TRUE(events().Click(*rows[2]));
  EXPECT_TRUE(events().Click("Canvas/Row"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  rows[1]->SetActive(false);
  EXPECT_FALSE(events().Click(*rows[1]));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
}

// A press and its release reach the button even when it is not interactable; the click alone is
// held back.
TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractableAndReleasedOverThem) {
  GameObject& panel = Box("Panel", canvas_object, {0, 0, 1000, 800});
  GameObject& object = Target("Buy", panel, {0, 0, 100, 100});
  Button& buy = object.AddComponent<Button>();
  std::vector<std::string> log;
  buy.onClick.Add([&] { log.push_back("click"); });
  buy.onPointerDown.Add([&] { log.push_back("down"); });
  buy.onPointerUp.Add([&] { log.push_back("up"); });

  events().Click(Vector2{50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
  // A click also selects the object it pressed.
  EXPECT_EQ(events().currentSelectedGameObject(), &object);

  log.clear();
  // The release point lies over the bare panel, which has no graphic. The button still gets the
  // release of its own press, but no click.
  events().PointerDown({50, 50});
  events().PointerUp({500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

  log.clear();
  buy.set_interactable(false);
  events().Click(Vector2{50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

  log.clear();
  buy.set_interactable(true);
  // A group on the parent switches off the buttons below it. It still lets raycasts hit them, so
  // down and up are logged.
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.set_interactable(false);
  EXPECT_FALSE(buy.IsInteractable());
  events().Click(Vector2{50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  // A disabled group no longer counts. The log is not cleared before this click, so the expected
  // list starts with the two entries of the click before.
  group.set_enabled(false);
  events().Click(Vector2{50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

// Writes the events it takes into a journal as "object:event".
class Logged : public Component {
 public:
  // Keeps a reference, not a copy: the components given the same vector write into one journal,
  // which must exist for as long as they receive events.
  explicit Logged(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Note(const std::string& what) { log_.push_back(name() + ":" + what); }

 private:
  std::vector<std::string>& log_;
};

// Takes no drag or scroll events, so those pass on to a handler further up the hierarchy.
class Presses : public Logged, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  using Logged::Logged;
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// The counterpart to Presses: it takes no press, so a press on the row stays with the row.
class Drags : public Logged,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IScrollHandler {
 public:
  using Logged::Logged;
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& data) override { Note("drag " + std::to_string(static_cast<int>(data.position.x))); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnScroll(PointerEventData& data) override {
    Note("scroll " + std::to_string(static_cast<int>(data.scrollDelta.y)));
  }
};

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndADragTakesThePress) {
  std::vector<std::string> log;
  GameObject& list = Box("List", canvas_object, {0, 0, 500, 500});
  list.AddComponent<Drags>(log);
  GameObject& row = Target("Row", list, {0, 0, 500, 100});
  GameObject& label = Target("Label", row, {0, 0, 100, 100});
  row.AddComponent<Presses>(log);
  label.GetComponent<Image>()->set_raycastTarget(false);

  // The label is no target; the row above it handles the press, the list
  // above that the drag. Moves within the threshold start no drag.
  events().PointerDown({50, 50});
  // Five pixels are within the threshold, so the release still counts as a click.
  events().PointerMove({55, 50});
  events().PointerUp({55, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"Row:down", "Row:up", "Row:click"}));

  log.clear();
  // Forty pixels in 4 steps gives moves to x = 60, 70, 80 and 90. The first is already past the
  // threshold: the list begins its drag, the row gets its release early and no click follows.
  events().Drag({50, 50}, {50 + 40, 50}, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"Row:down", "List:begin", "Row:up", "List:drag 60", "List:drag 70",
                                           "List:drag 80", "List:drag 90", "List:end"}));

  log.clear();
  // The row has no scroll handler, so the event climbs to the list.
  events().Scroll({50, 50}, {0, 3});
  EXPECT_EQ(log, (std::vector<std::string>{"List:scroll 3"}));
}

TEST_F(EventSystemTest, PointerOverGameObjectFollowsThePointer) {
  Target("Hud", canvas_object, {0, 0, 100, 100});
  // Drawn at x = 200 to 300 but not a raycast target, so a pointer at (250, 50) is not over the
  // UI.
  Target("Hint", canvas_object, {200, 0, 100, 100}).GetComponent<Image>()->set_raycastTarget(false);
  EXPECT_FALSE(events().IsPointerOverGameObject());
  events().PointerMove({50, 50});
  EXPECT_TRUE(events().IsPointerOverGameObject());
  events().PointerMove({250, 50});
  EXPECT_FALSE(events().IsPointerOverGameObject());
  events().PointerDown({500, 500});
  EXPECT_FALSE(events().IsPointerOverGameObject());
  // A release updates the answer as well, not just a move or a press.
  events().PointerUp({10, 10});
  EXPECT_TRUE(events().IsPointerOverGameObject());
}

// A tap whose click hides its box is still a touch on the UI when the world
// asks on the next frame: the answer is the tap's own, not a fresh look at
// what is left under the finger.
TEST_F(EventSystemTest, ATapThatClosesItsBoxStaysOnTheUiUntilThePointerMovesOn) {
  GameObject& box = Target("Box", canvas_object, {0, 0, 100, 100});
  box.AddComponent<Button>().onClick.Add([&] { box.SetActive(false); });
  events().Click(Vector2{50, 50});
  EXPECT_FALSE(box.activeSelf());
  EXPECT_TRUE(events().IsPointerOverGameObject());
  // The new point is still within the box's old rect. The move makes a fresh hit test, and the
  // inactive box is not found.
  events().PointerMove({60, 60});
  EXPECT_FALSE(events().IsPointerOverGameObject());
}

// Destroys its object when pressed (at once: the test runs outside a frame).
class DestroyOnPress : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Engine::Current().Destroy(gameObject()); }
};

// Once the press has destroyed its target, the rest of the click must not touch it: there is no
// click and no selection. Unlike a box that is merely hidden, a destroyed one no longer counts as
// under the pointer.
TEST_F(EventSystemTest, AHandlerMayDestroyWhatWasPressed) {
  GameObject& popup = Target("Popup", canvas_object, {0, 0, 100, 100});
  int clicks = 0;
  popup.AddComponent<Button>().onClick.Add([&] { ++clicks; });
  popup.AddComponent<DestroyOnPress>();
  events().Click(Vector2{50, 50});
  EXPECT_EQ(GameObject::Find("Popup"), nullptr);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(events().IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::ui
