/*
 * Checks how toggles in one group keep each other's state. Turning one on turns the others off,
 * and the log shows the order in which the listeners hear of it. The group picks a first tab only
 * in its start, which needs a tick, so a test that never ticks begins with all of them off.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/toggle_group.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

// Three tabs in a group; each reports its changes as "index=value".
class ToggleGroupTest : public UiTest {
 protected:
  ToggleGroupTest() {
    GameObject& bar = Box("Tabs", canvas_object, {0, 0, 300, 100});
    group = &bar.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject& tab = Target("Tab" + std::to_string(i), bar, {100.0f * static_cast<float>(i), 0, 100, 100});
      Toggle& toggle = tab.AddComponent<Toggle>();
      toggle.set_group(group);
      // The index is captured by value, because the loop variable is gone when the listener runs.
      toggle.onValueChanged.Add([this, i](bool on) { log.push_back(std::to_string(i) + "=" + (on ? "on" : "off")); });
      tabs.push_back(&toggle);
    }
  }

  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* tab : tabs) states.push_back(tab->isOn());
    return states;
  }

  ToggleGroup* group = nullptr;
  // Not owned: the toggles belong to their tab objects.
  std::vector<Toggle*> tabs;
  std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, KeepsExactlyOneOn) {
  engine.Tick(0.02f);  // the group's start turns the first on
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // Drops what the group's start reported, so the log holds the click alone.
  log.clear();

  // Tab 1 covers x 100 to 200. The tab that goes off reports before the one that goes on.
  events().Click(Vector2{150, 50});
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"0=off", "1=on"}));

  // The only one on stays on when clicked, and says so again.
  log.clear();
  events().Click(Vector2{150, 50});
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"1=on"}));

  // The one entry is still that of the last click: neither tab 2 going on nor tab 1 going off is
  // reported.
  tabs[2]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ToggleGroupTest, SwitchingOffWhenAllowedAndLeavingTheGroup) {
  group->set_allowSwitchOff(true);
  tabs[0]->set_isOn(true);
  tabs[0]->set_isOn(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));

  // A toggle that is disabled leaves the group until it comes back.
  tabs[1]->set_isOn(true);
  tabs[2]->gameObject().SetActive(false);
  tabs[2]->set_isOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
  // Coming back while on, tab 2 wins over tab 1, which was on in the group.
  tabs[2]->gameObject().SetActive(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));

  tabs[0]->set_interactable(false);
  events().Click(Vector2{50, 50});
  EXPECT_FALSE(tabs[0]->isOn());
  group->SetAllTogglesOff();
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace engine::ui
