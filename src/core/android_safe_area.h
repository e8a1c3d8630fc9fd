#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/device/android_runtime.h"
#include "platform/engine/component.h"
#include "platform/engine/rect.h"

// Listens to the window insets that Android reports on its UI thread and
// keeps the safe insets of the display cut-out. The UI thread writes and the
// main thread copies them under one lock, so a reader never sees a mixture.
class WindowInsetsListener {
 public:
  using Insets = device::Insets;

  // Seeds the insets from the window's current ones, on the caller's thread.
  void InitInsets(const device::AndroidRuntime& android);
  // The insets changed: keeps the cut-out's safe insets, zeros without one.
  void onApplyWindowInsets(const std::optional<Insets>& cutout);
  Insets Copy() const;

  // The installed listener's insets in this run; zeros without one.
  static Insets SafeInset();

 private:
  mutable std::mutex m_safeInsetLock;
  Insets m_safeInset;
};

// Installs the insets listener once per run, on API level 28 or higher, and
// offers the screen's safe area with the display cut-out taken out.
class AndroidSafeArea : public engine::Component {
 public:
  // In screen pixels, origin at the bottom left. Without the listener: the
  // engine's own safe area.
  static engine::Rect safeArea();
  static bool insetsListenerInstalled();
  // The physical display size, of which the insets are pixels; the screen
  // size until set (the game may render at a lower resolution).
  static void SetDisplaySize(int width, int height);

 protected:
  void Start() override;

 private:
  struct State;
  static State& Current();
  friend class WindowInsetsListener;
};
