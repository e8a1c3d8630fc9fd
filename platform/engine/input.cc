/*
 * Turns injected key presses and finger events into the input one frame sees, with a mouse that
 * follows the oldest finger. Finger events are queued with the frame they are due in, at the
 * earliest the one after the current. Touches advance only when read: a query steps them through
 * the frames since the last one and applies what is due. Keys just store a frame number, cleared
 * at late update.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/engine/engine.h"

namespace engine {

namespace {

enum class FingerEvent { Down, Move, Up, Cancel };

struct Injected {
  std::uint64_t frame;
  FingerEvent kind;
  int finger;
  Vector2 position;
};

// Where a finger stands once everything injected for it has arrived.
struct Scheduled {
  std::uint64_t frame = 0;  // of its last event
  FingerEvent last = FingerEvent::Up;
  bool down = false;
};

struct InputState : EngineService {
  explicit InputState(Engine& engine) : engine(engine) {
    // The end of a frame releases what went down in it.
    engine.lateUpdate.Add([this] {
      ended = this->engine.frameCount();
      // Keys pressed during this frame are stored with the next frame's number, so they outlive
      // this erase.
      std::erase_if(down, [this](const auto& entry) { return entry.second <= ended; });
    });
  }

  // The touches as the current frame sees them.
  const std::vector<Touch>& Touches() {
    const std::uint64_t frame = engine.frameCount();
    // Frames without a query are replayed one by one: a press due in frame 5 but first read in
    // frame 7 is Began in step 5 and, if nothing followed, Stationary by 7.
    while (touch_frame < frame) {
      // Nothing more can change: the rest of the frames look the same.
      if (pending.empty() && std::ranges::all_of(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Stationary;
          })) {
        // The test above also holds for an empty list, so idle input jumps straight to the current
        // frame.
        touch_frame = frame;
        break;
      }
      Step(++touch_frame);
    }
    return touches;
  }

  void Step(std::uint64_t frame) {
    // A finished touch lasts one step and goes before new events are applied, which frees its
    // finger id for another press.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = Vector2::zero();
    }
    if (!touches.empty()) mouse = touches.front().position;
    // The queue is in injection order, not frame order, since each finger has its own schedule.
    // The stable partition keeps that order among due events, so several moves of a finger end at
    // the last position.
    const auto due = std::stable_partition(pending.begin(), pending.end(),
                                           [frame](const Injected& event) { return event.frame <= frame; });
    for (auto it = pending.begin(); it != due; ++it) Apply(*it);
    pending.erase(pending.begin(), due);
    // With no touch left, mouse keeps the place where the last finger stood.
    if (!touches.empty()) mouse = touches.front().position;
  }

  void Apply(const Injected& event) {
    const auto found = std::ranges::find(touches, event.finger, &Touch::fingerId);
    if (found == touches.end()) {
      if (event.kind == FingerEvent::Down) touches.push_back({event.finger, event.position, Vector2::zero(), TouchPhase::Began});
      return;
    }
    // A Cancel's position is only a filler, so the finger stays where it was. Other events add up:
    // moves from x 10 to 13 and then 15 within one step give a delta of 5.
    if (event.kind != FingerEvent::Cancel) {
      found->deltaPosition += event.position - found->position;
      found->position = event.position;
    }
    switch (event.kind) {
      case FingerEvent::Down:
      case FingerEvent::Move:
        // A finger that moves in the step it went down stays Began, so GetMouseButtonDown still
        // sees the press.
        if (found->phase != TouchPhase::Began) found->phase = TouchPhase::Moved;
        break;
      case FingerEvent::Up:
        found->phase = TouchPhase::Ended;
        break;
      case FingerEvent::Cancel:
        found->phase = TouchPhase::Canceled;
        break;
    }
  }

  void Inject(FingerEvent kind, int finger, const Vector2& position) {
    Scheduled& state = scheduled[finger];
    const bool starts = kind == FingerEvent::Down && !state.down;
    if (!starts && !state.down) return;
    if (kind == FingerEvent::Down) kind = FingerEvent::Move;
    if (starts) kind = FingerEvent::Down;
    // Not earlier than the finger's last event, so its own events keep their order. With a release
    // due in frame 12, a press injected in frame 10 lands in 13, after Step has dropped the Ended
    // touch; in 12, Apply would find that touch and mark it Moved.
    std::uint64_t frame = std::max(engine.frameCount() + 1, state.frame);
    // A press and a release each get a frame of their own.
    const bool ends = kind == FingerEvent::Up || kind == FingerEvent::Cancel;
    if (frame == state.frame && ((ends && state.last == FingerEvent::Down) || starts)) ++frame;
    state.frame = frame;
    state.last = kind;
    state.down = !ends;
    pending.push_back({frame, kind, finger, position});
  }

  Engine& engine;
  // The frame in which each pressed key is down.
  std::map<KeyCode, std::uint64_t> down;
  // The last frame whose late update has run.
  std::uint64_t ended = 0;

  std::vector<Touch> touches;  // oldest finger first
  std::uint64_t touch_frame = 0;
  std::vector<Injected> pending;
  std::map<int, Scheduled> scheduled;
  Vector2 mouse;
};

InputState& State() { return Engine::Current().Service<InputState>(); }

// The first finger, which the mouse follows.
const Touch* First() {
  const auto& touches = State().Touches();
  return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  const InputState& state = State();
  const std::uint64_t frame = state.engine.frameCount();
  const auto it = state.down.find(key);
  return it != state.down.end() && it->second == frame && state.ended != frame;
}

void Input::PressKey(KeyCode key) {
  InputState& state = State();
  state.down[key] = state.engine.frameCount() + 1;
}

int Input::touchCount() { return static_cast<int>(State().Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().Touches();
  if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) return {};
  return touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() { return State().Touches(); }

bool Input::GetMouseButtonDown(int button) {
  const Touch* first = First();
  return button == 0 && first != nullptr && first->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
  const Touch* first = First();
  return button == 0 && first != nullptr && first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
  const Touch* first = First();
  // A cancelled finger also counts as a button release.
  return button == 0 && first != nullptr && (first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() {
  // Must come before mouse is read, because this call brings the touches, and mouse with them, up
  // to date.
  const Touch* first = First();
  const Vector2 at = first != nullptr ? first->position : State().mouse;
  return Vector3(at.x, at.y, 0.0f);
}

float Input::GetAxis(std::string_view axisName) {
  const Touch* first = First();
  if (first == nullptr) return 0.0f;
  if (axisName == "Mouse X") return first->deltaPosition.x;
  if (axisName == "Mouse Y") return first->deltaPosition.y;
  return 0.0f;
}

void Input::TouchDown(int fingerId, const Vector2& position) { State().Inject(FingerEvent::Down, fingerId, position); }

void Input::TouchMove(int fingerId, const Vector2& position) { State().Inject(FingerEvent::Move, fingerId, position); }

void Input::TouchUp(int fingerId, const Vector2& position) { State().Inject(FingerEvent::Up, fingerId, position); }

void Input::TouchCancel(int fingerId) {
  InputState& state = State();
  state.Inject(FingerEvent::Cancel, fingerId, Vector2::zero());
}

bool Input::IsFingerDown(int fingerId) {
  // Reads the schedule, not the touches, so the answer is true right after TouchDown, while
  // touchCount still lacks the finger in that frame.
  const auto& scheduled = State().scheduled;
  const auto it = scheduled.find(fingerId);
  return it != scheduled.end() && it->second.down;
}

}  // namespace engine
