/*
 * Turns display cut-out insets into a safe area in screen pixels. Start installs one listener per
 * engine run, seeds it, then subscribes it to inset changes. Each report overwrites the stored
 * insets under the lock, and safeArea works from a copy, so the lock is not held during the
 * arithmetic. The listener and display size live in an engine service, which is why the static
 * functions need no component instance.
 */
#include "src/core/android_safe_area.h"

#include <cmath>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

struct AndroidSafeArea::State : engine::EngineService {
  // Shared with the runtime's listener list, which may outlive the run.
  std::shared_ptr<WindowInsetsListener> listener;
  std::optional<std::pair<int, int>> display;
};

AndroidSafeArea::State& AndroidSafeArea::Current() { return engine::Engine::Current().Service<State>(); }

void WindowInsetsListener::InitInsets(const device::AndroidRuntime& android) {
  onApplyWindowInsets(android.DisplayCutout());
}

void WindowInsetsListener::onApplyWindowInsets(const std::optional<Insets>& cutout) {
  std::lock_guard lock(m_safeInsetLock);
  m_safeInset = cutout.value_or(Insets{});
}

WindowInsetsListener::Insets WindowInsetsListener::Copy() const {
  std::lock_guard lock(m_safeInsetLock);
  return m_safeInset;
}

WindowInsetsListener::Insets WindowInsetsListener::SafeInset() {
  const auto& listener = AndroidSafeArea::Current().listener;
  return listener ? listener->Copy() : Insets{};
}

bool AndroidSafeArea::insetsListenerInstalled() { return Current().listener != nullptr; }

void AndroidSafeArea::SetDisplaySize(int width, int height) { Current().display = std::pair(width, height); }

void AndroidSafeArea::Start() {
  State& state = Current();
  // A second component starting in the same run ends here, so the runtime gets one subscription
  // per run.
  if (state.listener) return;
  device::AndroidRuntime& android = device::Services::Get<device::AndroidRuntime>();
  if (android.SdkInt() < 28) return;
  auto listener = std::make_shared<WindowInsetsListener>();
  listener->InitInsets(android);
  android.WindowInsetsApplied.Add(
      [listener](const std::optional<device::Insets>& cutout) { listener->onApplyWindowInsets(cutout); });
  state.listener = std::move(listener);
}

engine::Rect AndroidSafeArea::safeArea() {
  const State& state = Current();
  if (!state.listener) return engine::Screen::safeArea();
  const WindowInsetsListener::Insets insets = state.listener->Copy();
  const double width = engine::Screen::width();
  const double height = engine::Screen::height();
  // Insets are display pixels, so they are scaled to the render size. With a 1080x2400 display, a
  // 540x1200 screen and a top inset of 100, sy is 0.5 and the result is Rect(0, 0, 540, 1150).
  const auto [display_width, display_height] =
      state.display.value_or(std::pair(engine::Screen::width(), engine::Screen::height()));
  const double sx = width / display_width;
  const double sy = height / display_height;
  // Halves go to the even neighbour.
  auto round = [](double value) { return static_cast<float>(std::nearbyint(value)); };
  // The origin is at the bottom left, so y starts from the bottom inset and the top one merely
  // shortens the height.
  return engine::Rect(round(sx * insets.left), round(sy * insets.bottom), round(width - sx * (insets.left + insets.right)),
                      round(height - sy * (insets.bottom + insets.top)));
}
