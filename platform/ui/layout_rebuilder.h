#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/event.h"

namespace engine::ui {

class RectTransform;

// Runs layout. Once a frame, after the late updates, every tree of active
// layout controllers (layout groups, size fitters) is laid out; code that
// needs the result at once (a list it just filled) forces it.
class LayoutRebuilder : public EngineService {
 public:
  explicit LayoutRebuilder(Engine& engine);
  ~LayoutRebuilder() override;
  LayoutRebuilder(const LayoutRebuilder&) = delete;
  LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

  static LayoutRebuilder& current() { return Engine::Current().Service<LayoutRebuilder>(); }

  // Lays out the active tree at layoutRoot: horizontally, then vertically;
  // each time the layout groups compute their sizes children first, then
  // the controllers set sizes and places parents first, an object's size
  // fitter before its group.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);

  // Controllers join while active and enabled.
  void Register(Component& controller);
  void Unregister(Component& controller);

 private:
  void RebuildAll();

  Engine& engine_;
  Event<>::Token late_update_token_;
  std::vector<Component*> controllers_;
};

}  // namespace engine::ui
