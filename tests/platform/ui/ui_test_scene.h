#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/rect.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

inline RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// A rect pinned to its parent's bottom-left corner, at `area` from there.
inline GameObject& Box(std::string name, GameObject& parent, const Rect& area) {
  GameObject& object = CreateUiObject(std::move(name), &parent.transform());
  RectTransform& rect = RectOf(object);
  rect.set_anchorMin(Vector2::zero());
  rect.set_anchorMax(Vector2::zero());
  rect.set_pivot(Vector2::zero());
  rect.set_sizeDelta(area.size());
  rect.set_anchoredPosition(area.position());
  return object;
}

// A box with a raycast-target image.
inline GameObject& Target(std::string name, GameObject& parent, const Rect& area) {
  GameObject& object = Box(std::move(name), parent, area);
  object.AddComponent<Image>();
  return object;
}

// A 1000 x 800 screen with an overlay canvas that takes hits; boxes placed on
// the canvas have their rectangle in screen pixels.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Screen::SetResolution(1000, 800, true);
    canvas_object.AddComponent<Canvas>();
    canvas_object.AddComponent<GraphicRaycaster>();
  }

  EventSystem& events() { return EventSystem::current(); }

  Engine engine;
  GameObject& canvas_object = CreateUiObject("Canvas");
};

}  // namespace engine::ui
