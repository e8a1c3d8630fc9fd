/*
 * Turns screen points into pointer, drag, scroll and selection events on UI objects. A point is
 * raycast against the registered graphics, the frontmost hit is taken, and the event climbs from
 * it to the nearest object with a matching handler. Press, Move and Release share pointer_, which
 * remembers between calls who holds the press and who would take a drag; Release clears both.
 * Handlers may destroy objects, so targets are kept in handles across event calls. Probe uses the
 * same raycast to tell whether a touch would reach a given control, and why not.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/mathf.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_interfaces.h"
#include "platform/engine/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

// The components of one object that take events of kind Handler.
template <typename Handler>
std::vector<Handle<Component>> HandlersOn(const GameObject& object) {
  std::vector<Handle<Component>> handlers;
  for (const auto& component : object.components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
      handlers.emplace_back(component.get());
    }
  }
  return handlers;
}

// Runs the event on every handler of the target; false when it has none.
template <typename Handler, typename Data, typename Method>
bool Execute(GameObject* target, Data& data, Method method) {
  if (target == nullptr) return false;
  // The list is complete before the first handler runs, so components added or removed by a
  // handler do not disturb the loop. Each one is checked again before its call, because an earlier
  // handler may have destroyed or disabled it.
  const auto handlers = HandlersOn<Handler>(*target);
  for (const auto& handle : handlers) {
    Component* component = handle.get();
    if (component != nullptr && component->isActiveAndEnabled()) (dynamic_cast<Handler*>(component)->*method)(data);
  }
  return !handlers.empty();
}

// The object itself or its nearest ancestor with a handler of that kind.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
    // An object whose handlers are all inactive or disabled is passed over, and the search goes on
    // to its parent.
    if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
  }
  return nullptr;
}

// Runs the event on the first object from target upward that handles it and
// returns that object (read through a handle: the handler may destroy it).
template <typename Handler, typename Data, typename Method>
Handle<GameObject> ExecuteHierarchy(GameObject* target, Data& data, Method method) {
  Handle<GameObject> handler(GetEventHandler<Handler>(target));
  Execute<Handler>(handler.get(), data, method);
  return handler;
}

// Whether the masks and canvas groups at and above the graphic let the point
// through. A canvas that overrides sorting ends the walk after its object.
bool PassesFilters(const Graphic& graphic, const Vector2& screenPoint) {
  bool ignore_parent_groups = false;
  for (const Transform* t = &graphic.transform(); t != nullptr;) {
    bool continue_up = true;
    for (const auto& component : t->gameObject().components()) {
      if (component->destroyed()) continue;
      if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()); canvas && canvas->overrideSorting()) {
        continue_up = false;
      }
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
      if (filter == nullptr) continue;
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
        // Only canvas groups are skipped this way; a mask above a group that ignores its parents
        // still clips the point.
        if (!group->enabled() || ignore_parent_groups) continue;
        // Set before the group's own test below, so this group still counts while groups met
        // later, on the same object too, do not.
        ignore_parent_groups = group->ignoreParentGroups();
      }
      if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    t = continue_up ? t->parent() : nullptr;
  }
  return true;
}

// Sibling indices from the scene root down: later paths are drawn later, a
// child after its parent.
std::vector<int> DrawPath(const Transform& transform) {
  // Vectors compare element by element and a prefix sorts first: {0, 2} comes before its child {0,
  // 2, 1}, which comes before the sibling {0, 3}.
  std::vector<int> path;
  for (const Transform* t = &transform; t != nullptr; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

struct Hit {
  GameObject* object;
  bool overlay;
  int sorting_order;
  std::vector<int> path;

  // An overlay hit with order 0 outranks a non-overlay hit with order 5, since the order only
  // decides between equals, and the path after that. The tuple holds references, so it must not
  // outlive its Hit.
  auto key() const { return std::tie(overlay, sorting_order, path); }
};

Vector2 Centre(GameObject& object) {
  if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
    // The midpoint of two opposite corners does not depend on where the pivot lies.
    const auto corners = rect->GetWorldCorners();
    return Vector2((corners[0] + corners[2]) * 0.5f);
  }
  return Vector2(object.transform().position());
}

// The screen rectangle a rect covers (screen-space canvases place rects in
// screen pixels).
Rect ScreenRect(RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // A mirrored rect has its corners swapped, so the minimum and the absolute differences keep the
  // size from going negative.
  const float x_min = std::min(corners[0].x, corners[2].x);
  const float y_min = std::min(corners[0].y, corners[2].y);
  return Rect(x_min, y_min, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y));
}

// The overlap of two rectangles; a zero-size one where they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
  const float x_min = std::max(a.xMin(), b.xMin());
  const float y_min = std::max(a.yMin(), b.yMin());
  const float x_max = std::min(a.xMax(), b.xMax());
  const float y_max = std::min(a.yMax(), b.yMax());
  // For spans 0 to 10 and 20 to 30, x_min is 20 and x_max is 10; the clamp turns the width of -10
  // into 0.
  return Rect(x_min, y_min, std::max(0.0f, x_max - x_min), std::max(0.0f, y_max - y_min));
}

// Whether a mask at or above the object clips what is drawn below it.
bool Clips(const GameObject& object) {
  // Looks at this object's own components only; Probe does the climbing through the parents.
  for (const auto& component : object.components()) {
    if (component->destroyed() || !component->isActiveAndEnabled()) continue;
    if (dynamic_cast<const Mask*>(component.get()) || dynamic_cast<const RectMask2D*>(component.get())) return true;
  }
  return false;
}

}  // namespace

// A press handler further up wins over a nearer click handler, the same precedence that Press
// applies.
GameObject* EventSystem::PressTarget(GameObject* hit) {
  if (GameObject* down = GetEventHandler<IPointerDownHandler>(hit)) return down;
  return GetEventHandler<IPointerClickHandler>(hit);
}

// Finds a point where the control shows and raycasts there without sending events. The cheaper
// reasons for a miss are ruled out first, so the text names the earliest cause; on success miss is
// left untouched.
TouchProbe EventSystem::Probe(GameObject& control) {
  TouchProbe probe;
  auto* rect = dynamic_cast<RectTransform*>(&control.transform());
  if (!control.activeInHierarchy()) {
    probe.miss = "it is not shown";
    return probe;
  }
  if (rect == nullptr) {
    probe.miss = "it is no UI element";
    return probe;
  }
  const Canvas* canvas = nullptr;
  for (const Transform* t = &control.transform(); t != nullptr && canvas == nullptr; t = t->parent()) {
    const auto* found = t->gameObject().GetComponent<Canvas>();
    // A disabled canvas does not count, and the search goes on above it.
    if (found != nullptr && found->isActiveAndEnabled()) canvas = found;
  }
  if (canvas == nullptr || canvas->rootCanvas().renderMode() == RenderMode::WorldSpace) {
    probe.miss = "no screen canvas holds it";
    return probe;
  }
  // The raycaster has to sit on this very canvas, as RaycastAll demands too; one on a canvas
  // further up does not serve.
  const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
  if (raycaster == nullptr || !raycaster->isActiveAndEnabled()) {
    probe.miss = "its canvas " + canvas->transform().Path() + " takes no touches";
    return probe;
  }
  Rect shown = Overlap(ScreenRect(*rect), Rect(0, 0, static_cast<float>(Screen::width()),
                                                static_cast<float>(Screen::height())));
  // Cuts the area down to what the masks above leave visible: a button 100 wide with 30 showing in
  // a scroll view is aimed at in the middle of those 30. The climb starts at the parent, so a mask
  // on the control itself does not shrink it.
  for (Transform* t = control.transform().parent(); t != nullptr; t = t->parent()) {
    auto* above = dynamic_cast<RectTransform*>(t);
    if (above != nullptr && Clips(t->gameObject())) shown = Overlap(shown, ScreenRect(*above));
  }
  probe.point = shown.center();
  if (shown.width <= 0 || shown.height <= 0) {
    probe.miss = "none of it shows on the screen";
    return probe;
  }
  probe.took = Raycast(probe.point);
  // The hit may be a child such as a label; what matters is that a press on it would end up at the
  // control.
  if (probe.took && PressTarget(probe.took.get()) == &control) return probe;
  // A backdrop that fills the screen is touched beside the panel it holds:
  // near a corner or an edge's middle.
  const bool backdrop = shown.width >= static_cast<float>(Screen::width()) - 1.0f &&
                        shown.height >= static_cast<float>(Screen::height()) - 1.0f;
  if (backdrop) {
    for (const Vector2 at : {Vector2(0.06f, 0.94f), Vector2(0.94f, 0.94f), Vector2(0.06f, 0.06f),
                             Vector2(0.94f, 0.06f), Vector2(0.5f, 0.94f), Vector2(0.5f, 0.06f),
                             Vector2(0.06f, 0.5f), Vector2(0.94f, 0.5f)}) {
      // The factors are fractions of the visible area: on a 1000 by 500 backdrop the first point
      // is (60, 470).
      const Vector2 point(shown.x + shown.width * at.x, shown.y + shown.height * at.y);
      GameObject* hit = Raycast(point);
      if (hit != nullptr && PressTarget(hit) == &control) {
        probe.point = point;
        probe.took = Handle<GameObject>(hit);
        return probe;
      }
    }
  }
  // The object named here is the one hit at the centre, since the tries above replace took only
  // when they succeed.
  probe.miss = probe.took ? probe.took->transform().Path() + " takes the touch" : "nothing there takes a touch";
  return probe;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
  std::vector<Hit> hits;
  const std::vector<Graphic*> graphics = GraphicRegistry::current().graphics();
  for (Graphic* graphic : graphics) {
    if (!graphic->raycastTarget()) continue;
    const Canvas* canvas = graphic->canvas();
    if (canvas == nullptr) continue;
    const Canvas& root = canvas->rootCanvas();
    // Asked of the graphic's own canvas, not the root, so a nested canvas needs its own raycaster
    // for its graphics to be hit.
    const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    if (root.renderMode() == RenderMode::WorldSpace || raycaster == nullptr || !raycaster->isActiveAndEnabled()) {
      continue;
    }
    RectTransform* rect = graphic->rectTransform();
    if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint) ||
        !PassesFilters(*graphic, screenPoint)) {
      continue;
    }
    // The overlay flag comes from the root canvas, the order from the canvas that decides sorting
    // for this graphic.
    hits.push_back({&graphic->gameObject(), root.renderMode() == RenderMode::ScreenSpaceOverlay,
                    canvas->sortingCanvas().sortingOrder(), DrawPath(graphic->transform())});
  }
  // Descending, because what is drawn last lies on top: the first result is the frontmost.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key() > b.key(); });
  std::vector<RaycastResult> results;
  results.reserve(hits.size());
  for (const Hit& hit : hits) results.push_back({hit.object, screenPoint});
  return results;
}

GameObject* EventSystem::Raycast(const Vector2& screenPoint) {
  const auto results = RaycastAll(screenPoint);
  return results.empty() ? nullptr : results.front().gameObject.get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A select or deselect handler that changes the selection again is ignored.
  if (selecting_ || selected == selected_.get()) return;
  // Stays set through both events below; the check above uses it to drop nested calls.
  selecting_ = true;
  Handle<GameObject> next(selected);
  const Handle<GameObject> previous = selected_;
  BaseEventData data;
  Execute<IDeselectHandler>(previous.get(), data, &IDeselectHandler::OnDeselect);
  // Switched between the two events, so OnDeselect still finds the old selection and OnSelect the
  // new one.
  selected_ = next;
  Execute<ISelectHandler>(next.get(), data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::Press(GameObject* over, const Vector2& position) {
  const Handle<GameObject> hit(over);
  pressed_ = true;
  has_position_ = true;
  over_ui_ = over != nullptr;
  // pressPosition stays put until the next press, and Move measures the drag threshold from it.
  pointer_.position = pointer_.pressPosition = position;
  pointer_.delta = Vector2::zero();
  pointer_.pointerCurrentRaycast = pointer_.pointerPressRaycast = {hit, position};
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  pointer_.useDragThreshold = true;

  // A press outside the selected object (and its selectable parents) ends
  // the selection.
  if (GetEventHandler<ISelectHandler>(hit.get()) != currentSelectedGameObject()) SetSelectedGameObject(nullptr);

  Handle<GameObject> press =
      ExecuteHierarchy<IPointerDownHandler>(hit.get(), pointer_, &IPointerDownHandler::OnPointerDown);
  // With no press handler, the object that would take the click holds the press, so that Release
  // can match it.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit.get());
  pointer_.pointerPress = press;
  pointer_.rawPointerPress = hit;
  // Looked up apart from the press: on a button inside a scroll view, the button can hold the
  // press while the view waits for a drag.
  pointer_.pointerDrag = GetEventHandler<IDragHandler>(hit.get());
  // Comes after useDragThreshold was set to true, so a handler that clears it has its choice kept
  // for this press.
  Execute<IInitializePotentialDragHandler>(pointer_.pointerDrag.get(), pointer_,
                                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(GameObject* over, const Vector2& position) {
  has_position_ = true;
  over_ui_ = over != nullptr;
  // Has to be taken before the position is overwritten on the next line.
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.pointerCurrentRaycast = {over, position};
  // The hover state above is updated even without a press; only dragging needs one, along with
  // real movement and a live drag target.
  if (!pressed_ || !pointer_.IsPointerMoving() || !pointer_.pointerDrag) return;

  if (!pointer_.dragging) {
    const float threshold = static_cast<float>(pixel_drag_threshold_);
    // Squared lengths save the root. With a threshold of 10, a move by (6, 8) gives 100, which is
    // not below 100, so the drag begins.
    if (pointer_.useDragThreshold && (pointer_.pressPosition - position).sqrMagnitude() < threshold * threshold) {
      return;
    }
    // OnBeginDrag still sees dragging as false. The same move then goes on to the first OnDrag.
    Execute<IBeginDragHandler>(pointer_.pointerDrag.get(), pointer_, &IBeginDragHandler::OnBeginDrag);
    pointer_.dragging = true;
  }
  // A drag takes the press from whatever else had it: no click follows.
  if (pointer_.pointerPress != pointer_.pointerDrag) {
    // Sent now because the handle is dropped right after, and Release could no longer reach this
    // object. An object that holds both press and drag skips this block and keeps its press.
    Execute<IPointerUpHandler>(pointer_.pointerPress.get(), pointer_, &IPointerUpHandler::OnPointerUp);
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.reset();
    pointer_.rawPointerPress.reset();
  }
  Execute<IDragHandler>(pointer_.pointerDrag.get(), pointer_, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* over, const Vector2& position) {
  const Handle<GameObject> hit(over);
  pressed_ = false;
  has_position_ = true;
  over_ui_ = over != nullptr;
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.pointerCurrentRaycast = {hit, position};

  // The order is fixed: pointer up, then click, then end of drag. The press and drag handles are
  // cleared only after the events that need them.
  Execute<IPointerUpHandler>(pointer_.pointerPress.get(), pointer_, &IPointerUpHandler::OnPointerUp);
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit.get());
  // Compares handling objects, not graphics: pressing a button's label and releasing over its icon
  // still clicks the button.
  if (pointer_.eligibleForClick && click != nullptr && pointer_.pointerPress == click) {
    Execute<IPointerClickHandler>(click, pointer_, &IPointerClickHandler::OnPointerClick);
  }
  pointer_.eligibleForClick = false;
  pointer_.pointerPress.reset();
  pointer_.rawPointerPress.reset();

  // dragging is still true in the data during this event and the ones before it.
  if (pointer_.dragging) Execute<IEndDragHandler>(pointer_.pointerDrag.get(), pointer_, &IEndDragHandler::OnEndDrag);
  pointer_.dragging = false;
  pointer_.pointerDrag.reset();
}

void EventSystem::PointerDown(const Vector2& screenPoint) {
  // A press still open is ended first at its last known position, so its holder gets its release
  // before the new press starts.
  if (pressed_) PointerUp(pointer_.position);
  Press(Raycast(screenPoint), screenPoint);
}

void EventSystem::PointerMove(const Vector2& screenPoint) { Move(Raycast(screenPoint), screenPoint); }

void EventSystem::PointerUp(const Vector2& screenPoint) {
  // A release without an open press is ignored.
  if (pressed_) Release(Raycast(screenPoint), screenPoint);
}

void EventSystem::Click(const Vector2& screenPoint) {
  PointerDown(screenPoint);
  PointerUp(screenPoint);
}

bool EventSystem::Click(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  return target != nullptr && Click(*target);
}

// Sends the press and release straight to the object without a raycast, so it works even where
// something covers it. True means the events were sent, not that a handler took them.
bool EventSystem::Click(GameObject& object) {
  const Handle<GameObject> target(&object);
  if (!object.activeInHierarchy()) return false;
  if (pressed_) PointerUp(pointer_.position);
  const Vector2 centre = Centre(*target);
  Press(target.get(), centre);
  Release(target.get(), centre);
  return true;
}

void EventSystem::Drag(const Vector2& from, const Vector2& to, int steps) {
  // At least one step, which also keeps the division below from dividing by zero.
  steps = Mathf::Max(1, steps);
  PointerDown(from);
  for (int i = 1; i <= steps; ++i) {
    // From (0, 0) to (100, 0) in 4 steps the pointer visits 25, 50, 75 and 100, so the last move
    // already reaches the end.
    PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }
  PointerUp(to);
}

void EventSystem::Scroll(const Vector2& screenPoint, const Vector2& delta) {
  has_position_ = true;
  pointer_.position = screenPoint;
  pointer_.scrollDelta = delta;
  GameObject* over = Raycast(screenPoint);
  over_ui_ = over != nullptr;
  pointer_.pointerCurrentRaycast = {over, screenPoint};
  ExecuteHierarchy<IScrollHandler>(over, pointer_, &IScrollHandler::OnScroll);
  // Cleared because pointer_ is shared, and later events would otherwise carry this scroll.
  pointer_.scrollDelta = Vector2::zero();
}

}  // namespace engine::ui
