/*
 * Exercises the single widgets on a real UI root: closing a screen, pooled scroll rows, the count
 * stepper, the glitter sweep, animation event relays and the loading view. Tests build a widget
 * under the root's top layer, then drive it by clicks, pointer presses or typed text and read the
 * result back from the scene. Time moves only when a test ticks the engine, in frames of 0.02 s,
 * so delays are checked against counted frames and not a clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/screen.h"
#include "platform/engine/video_player.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "src/data/table_mgr.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/image_glitter.h"
#include "src/ui/ui_ani_event.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_input_field_script.h"
#include "src/ui/ui_loading.h"
#include "src/ui/widget_builder.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui::Common {
namespace {

using Steps = std::vector<std::string>;

class WidgetsTest : public testing::UiTest {
 protected:
  // The name matters: later lookups find the widget's parts by paths that begin with it, such as
  // "stepper/btn_Plus".
  engine::GameObject& Screen(const std::string& name) {
    return WidgetBuilder::Panel(root->GetParent(zarvo::vrell::Common::E_Ui_Root_Top)->gameObject(), name);
  }
};

TEST_F(WidgetsTest, ClosingRunsTheCloseEventTheExtraActionAndTheCallersActionThenHides) {
  auto& screen = Screen("screen").AddComponent<UiBase>();
  Steps steps;
  screen.CloseLayer();
  EXPECT_FALSE(screen.gameObject().activeSelf()) << "without callbacks it only hides";

  screen.gameObject().SetActive(true);
  screen.uiCallBackClose().Add([&] { steps.push_back("event"); });
  screen.set_ActEtcUiClose([&] { steps.push_back("extra"); });
  // Looks at the screen from inside the callback, which proves that hiding is the last step. A
  // caller's action can still read the screen while it runs.
  screen.SetCloseCallBack([&] { steps.push_back(screen.gameObject().activeSelf() ? "close, still shown" : "close"); });
  screen.CloseLayer();
  EXPECT_EQ(steps, (Steps{"event", "extra", "close, still shown"}));
  EXPECT_FALSE(screen.gameObject().activeSelf());

  steps.clear();
  screen.gameObject().SetActive(true);
  screen.CloseLayer();
  EXPECT_EQ(steps, (Steps{"event", "extra", "close, still shown"})) << "nothing is cleared by a close";
}

// The conversion gives an optional. Numbers and bools convert among each other, but text and
// numbers do not in either direction: the text "5" asked for as an int gives nullopt, not 5.
TEST(UiBaseTest, AHandedValueConvertsToTheTypeTheScreenReads) {
  EXPECT_EQ(UiBase::To<std::int32_t>(std::any(std::uint32_t{7})), 7);
  EXPECT_EQ(UiBase::To<bool>(std::any(1)), true);
  EXPECT_EQ(UiBase::To<bool>(std::any(0)), false);
  EXPECT_EQ(UiBase::To<std::uint8_t>(std::any(std::int64_t{12})), 12);
  EXPECT_EQ(UiBase::To<std::string>(std::any(std::string("Lv"))), "Lv");
  EXPECT_EQ(UiBase::To<std::string>(std::any(5)), std::nullopt) << "a number is no text";
  EXPECT_EQ(UiBase::To<int>(std::any(std::string("5"))), std::nullopt);
}

TEST_F(WidgetsTest, ScrollRowsAreReusedAndTheListGrowsOnlyWhenAllAreShown) {
  engine::GameObject& view = Screen("scroll");
  auto& scroll = view.AddComponent<CustomScrollRect>();
  EXPECT_EQ(scroll.AddScrollItem(), nullptr) << "no rows without a template";

  engine::GameObject& content = WidgetBuilder::Panel(view, "Content");
  scroll.set_content(&static_cast<engine::ui::RectTransform&>(content.transform()));
  WidgetBuilder::Panel(content, "existing");
  const engine::ObjectTemplate row{"row", [](engine::GameObject& r) { r.AddComponent<engine::ui::Image>(); }};
  scroll.Initialize(&row);
  // Adds one row to the pool on top of the child that Initialize took over, which makes the two
  // rows counted below.
  scroll.PoolingScrollItem(1);
  ASSERT_EQ(scroll.items().size(), 2u);
  EXPECT_FALSE(scroll.items()[0]->activeSelf()) << "an existing child becomes a hidden row";

  engine::GameObject* first = scroll.AddScrollItem();
  // The first hidden row is handed out, and it stays hidden. Until the caller shows it, the next
  // call could return the same row.
  EXPECT_EQ(first, scroll.items()[0].get());
  EXPECT_FALSE(first->activeSelf()) << "the caller shows the row";
  // With no hidden row left, the next request has to build a third one from the template.
  for (const auto& r : scroll.items()) r->SetActive(true);
  engine::GameObject* grown = scroll.AddScrollItem();
  EXPECT_EQ(scroll.items().size(), 3u);
  EXPECT_EQ(grown, scroll.items()[2].get());
  EXPECT_FALSE(grown->activeSelf());
  EXPECT_EQ(grown->transform().parent(), &content.transform());

  scroll.ClearItems();
  // Clearing hides the rows and keeps them, so the first row comes back and the pool stays at
  // three.
  EXPECT_EQ(scroll.AddScrollItem(), first);
  EXPECT_EQ(scroll.items().size(), 3u);
}

// A list's rows come from a plain row template, yet each stands in a place
// of its own, one under the other, where a finger can press it.
TEST_F(WidgetsTest, ScrollListRowsStandOneUnderTheOtherEachAtItsOwnPlace) {
  engine::Screen::SetResolution(1920, 1080, true);
  engine::GameObject& view = Screen("list");
  // Centred on a screen 1080 high, the view reaches from y 340 up to y 740.
  WidgetBuilder::Place(view, Anchor::Centre, {0, 0}, {600, 400});
  auto& scroll = view.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(scroll, ListAxis::Vertical, 10);
  const engine::ObjectTemplate row{"row", [](engine::GameObject& r) {
                                     WidgetBuilder::Rect(r).set_sizeDelta({600, 120});
                                     r.AddComponent<engine::ui::Image>();
                                     r.AddComponent<engine::ui::Button>();
                                   }};
  scroll.Initialize(&row);
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(scroll.AddScrollItem());
    // Shown straight away, so the next request does not find this row free and makes another.
    rows.back()->SetActive(true);
  }
  // One frame lets the list lay out its rows before their corners are read.
  Run(0.02f);
  auto& touch = engine::ui::EventSystem::current();
  // Starts at 540 + 200 = 740. With rows 120 high and 10 apart, the tops fall at 740, 610, 480,
  // 350 and 220.
  float above = 1080 / 2.0f + 200;  // the view's top
  for (engine::GameObject* shown : rows) {
    const auto corners = static_cast<engine::ui::RectTransform&>(shown->transform()).GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].y, above) << "each row under the one before, 10 apart";
    above = corners[0].y - 10;
  }
  EXPECT_TRUE(touch.Probe(*rows[0]).reaches()) << touch.Probe(*rows[0]).miss;
  // The third row spans 480 down to 360 and lies wholly inside the view. The fifth spans 220 to
  // 100, below the view's lower edge at 340, so a touch cannot reach it.
  EXPECT_TRUE(touch.Probe(*rows[2]).reaches()) << touch.Probe(*rows[2]).miss;
  EXPECT_FALSE(touch.Probe(*rows[4]).reaches()) << "the fifth row is scrolled out of the view";
}

class StepperTest : public WidgetsTest {
 protected:
  // The base classes are complete by now, so the UI root is there for the stepper to be built
  // under. The scene owns the component; the fixture merely refers to it.
  StepperTest() : stepper(UI_InputFieldScript::Build(Screen("stepper"))) {}

  // Sets a unit price of 250, so the expected total is 250 times the count.
  void Open(int max) { stepper.SetData(10001, Shared::item_price_spec{.item_id = 10001, .price = 250}, max); }
  static std::string Count() { return TextAt("stepper/input_Sell_Count/Text"); }
  static std::string Price() { return TextAt("stepper/txt_Expect_Gold"); }
  static engine::ui::InputField& Field() {
    return *engine::GameObject::Find("stepper/input_Sell_Count")->GetComponent<engine::ui::InputField>();
  }
  engine::Vector2 Centre(const char* button) const {
    auto& rect = static_cast<engine::ui::RectTransform&>(engine::GameObject::Find(button)->transform());
    const auto corners = rect.GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }

  UI_InputFieldScript& stepper;
};

// The steps build on each other: after btn_Max gives 5, a further plus stays at 5 and a minus
// gives 4. Typed values are clamped as well, 9 down to 5 and 0 or -3 up to 1, and text that is no
// number counts as 1.
TEST_F(StepperTest, TheCountStaysBetweenOneAndTheMaximum) {
  Open(5);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Price(), "250");
  const struct {
    const char* action;  // a button to click, or "=text" typed into the field
    std::string count;
  } steps[] = {
      {"btn_Minus", "1"},   {"btn_Plus", "2"}, {"btn_Max", "5"}, {"btn_Plus", "5"}, {"btn_Minus", "4"},
      {"btn_Min", "1"},     {"=3", "3"},       {"=9", "5"},      {"=abc", "1"},     {"=-3", "1"},
      {"=0", "1"},          {"=5", "5"},
  };
  for (const auto& step : steps) {
    if (step.action[0] == '=') {
      // Skips the "=" mark, so "=9" types 9.
      Field().set_text(step.action + 1);
    } else {
      ASSERT_TRUE(Click(std::string("stepper/") + step.action));
    }
    EXPECT_EQ(Count(), step.count) << "after " << step.action;
    // The price has to follow every change of the count, clamped ones included: typing 9 gives a
    // count of 5 and a price of 1250.
    EXPECT_EQ(Price(), std::to_string(250 * std::stoi(step.count))) << "after " << step.action;
  }
  EXPECT_EQ(stepper.GetCurrentItemCount(), 5);
}

TEST_F(StepperTest, TheTradeCapLowersTheMaximumOnlyWhenOn) {
  // A reference to the manager's own pointer, so the new config put there is the one the stepper
  // reads.
  auto& config = Table::TableMgr::Instance().configData;
  config = std::make_shared<Data::ConfigData>();
  config->tradeMaxValue = 10;
  config->tradeMaxOn = 1;
  Open(30);
  EXPECT_EQ(stepper.maxCount(), 10);
  // The switch is changed in the same config and the stepper is opened again, because the maximum
  // is worked out when the data is set.
  config->tradeMaxOn = 0;
  Open(30);
  EXPECT_EQ(stepper.maxCount(), 30);
}

TEST_F(StepperTest, HoldingPlusRepeatsAfterASecondUntilTheMaximum) {
  Open(5);
  auto& events = engine::ui::EventSystem::current();
  const engine::Vector2 plus = Centre("stepper/btn_Plus");
  events.PointerDown(plus);
  std::vector<float> changes;  // when the count went up
  std::string last = Count();
  // 100 frames are 2 s. The four steps are over by about 1.6 s, so the remaining frames show that
  // the count stops at the maximum.
  for (int frame = 1; frame <= 100; ++frame) {
    engine.Tick(0.02f);
    if (Count() != last) {
      changes.push_back(frame * 0.02f);
      last = Count();
    }
  }
  ASSERT_EQ(changes.size(), 4u) << "from 1 up to 5, then no further";
  EXPECT_GT(changes[0], 1.05f);
  EXPECT_LT(changes[0], 1.2f);
  for (std::size_t i = 1; i < changes.size(); ++i) {
    // Changes can be seen only at whole frames, so a step of about 0.1 s shows up as 0.10 or 0.12
    // s. The tolerance takes in both.
    EXPECT_NEAR(changes[i] - changes[i - 1], 0.11f, 0.015f) << "a step about every 0.1 s";
  }
  events.PointerUp(plus);  // the release is also a click, at the maximum
  EXPECT_EQ(Count(), "5");

  // A short press is one step, and a released button repeats no more.
  const engine::Vector2 minus = Centre("stepper/btn_Minus");
  events.PointerDown(minus);
  // Half a second is shorter than the delay before repeating, so the single step comes from the
  // release.
  Run(0.5f);
  events.PointerUp(minus);
  // Longer than that delay, so a repeat still running after the release would push the count below
  // 4.
  Run(2.0f);
  EXPECT_EQ(Count(), "4");
}

TEST_F(WidgetsTest, AGlitterWithoutAnImageStaysOff) {
  auto& glitter = Screen("plain").AddComponent<ImageGlitter>();
  Run(0.2f);
  EXPECT_FALSE(glitter.isInit());
  EXPECT_EQ(glitter.transform().Find("Glitter_Group"), nullptr);
}

TEST_F(WidgetsTest, AGlitterSweepsAcrossItsImageAndStartsOverAfterAPause) {
  engine::GameObject& badge = Screen("badge");
  // The width of 200 sets the sweep's range: it starts at -200 and ends past 400.
  static_cast<engine::ui::RectTransform&>(badge.transform()).set_sizeDelta({200, 100});
  badge.AddComponent<engine::ui::Image>();
  auto& glitter = badge.AddComponent<ImageGlitter>();
  ASSERT_TRUE(glitter.isInit());
  engine::Transform& group = *badge.transform().Find("Glitter_Group");
  EXPECT_NE(group.Find("Glitter_Image01"), nullptr);
  EXPECT_NE(group.Find("Glitter_Image02"), nullptr);
  // Shown at once, so the sweep has begun: 0.8 units a frame at first.
  const float start = group.localPosition().x;
  EXPECT_NEAR(start, -200 + 0.8f, 1e-3f);
  engine.Tick(0.02f);
  EXPECT_NEAR(group.localPosition().x, start + 0.8f, 1e-3f);

  float previous = group.localPosition().x;
  // A drop in x marks the restart. The limit of 2000 frames keeps a sweep that never restarts from
  // hanging the test; at 0.8 a frame the 600 units need about 750.
  for (int frame = 0; frame < 2000 && group.localPosition().x >= previous; ++frame) {
    previous = group.localPosition().x;
    engine.Tick(0.02f);
  }
  EXPECT_GT(previous + 0.8f, 400) << "its last step went past twice the width";
  EXPECT_FLOAT_EQ(group.localPosition().x, -200) << "and started over";
  Run(2.9f);
  EXPECT_FLOAT_EQ(group.localPosition().x, -200) << "after a pause";
  // Together with the 2.9 s above this passes 3 s, so the pause has to end between the two checks.
  Run(0.2f);
  EXPECT_GT(group.localPosition().x, -200);
}

TEST_F(WidgetsTest, AnimationEventsReachTheRelaysHandlers) {
  auto clip = std::make_shared<engine::AnimationClip>("score_float", 1.0f, false);
  clip->AddEvent({0.2f, "FuncSoundShot", "Sound/score"});
  clip->AddEvent({0.9f, "FuncEndSelf"});
  // Shares its time with FuncEndSelf. The expected steps show that events at the same time run in
  // the order they were added.
  clip->AddEvent({0.9f, "FuncEnd"});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{"Float", clip}};
  engine::GameObject& label = Screen("score_label");
  label.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
  auto& relay = label.AddComponent<UiAniEvent>();
  Steps steps;
  relay.AddSound([&](const std::string& path) { steps.push_back("sound " + path); });
  relay.SetInit([&](engine::GameObject& self) { steps.push_back("back to the queue: " + self.name()); });
  relay.SetInit([&] { steps.push_back("first end"); });
  // The handler that takes the object and the one that takes nothing are kept apart: this call
  // replaces the plain one set just before and leaves the other in place.
  relay.SetInit([&] { steps.push_back("end"); });  // replaces the first
  Run(1.0f);
  EXPECT_EQ(steps, (Steps{"sound Sound/score", "back to the queue: score_label", "end"}));
}

TEST_F(WidgetsTest, TheLoadingViewShowsTheVideoOnceItsPlayerIsPrepared) {
  engine::GameObject& view = Screen("loading");
  // Kept inactive while the player and the image are assigned, so the view does not start with
  // those fields unset.
  view.SetActive(false);
  auto& loading = view.AddComponent<Ui::UiLoading>();
  auto& player = view.AddComponent<engine::VideoPlayer>();
  player.set_playOnAwake(false);
  player.set_source(engine::VideoSource::Url);
  player.set_url("https://video.example/title");
  // The player counts as prepared after 1.2 s, which lies between two of the view's half-second
  // looks.
  player.set_headless({.length = 10, .prepareSeconds = 1.2});
  loading._videoPlayer = &player;
  loading._imgScreen = &WidgetBuilder::Panel(view, "screen").AddComponent<engine::ui::RawImage>();
  view.SetActive(true);

  Run(1.0f);
  EXPECT_EQ(loading._imgScreen->texture(), nullptr);
  // Brings the total to 1.6 s: past the look at 1.5 s, the first one after the player is prepared.
  Run(0.6f);
  ASSERT_NE(loading._imgScreen->texture(), nullptr) << "seen at the next half-second look";
  EXPECT_EQ(loading._imgScreen->texture(), player.texture());
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
