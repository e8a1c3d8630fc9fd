/*
 * Stands in for the window by keeping the last values sent and counting sends, so repeating an
 * unchanged value still raises its counter.
 */
#include "platform/device/android_runtime.h"

namespace device {

void HeadlessAndroidRuntime::SetWindowFlags(std::uint32_t flags, std::uint32_t mask) {
  window_.flags = flags;
  window_.flags_mask = mask;
  ++window_.flag_sends;
}

void HeadlessAndroidRuntime::SetSystemUiVisibility(std::uint32_t visibility) {
  window_.system_ui_visibility = visibility;
  ++window_.visibility_sends;
}

void HeadlessAndroidRuntime::SetStatusBarColor(std::uint32_t argb) {
  window_.status_bar_color = argb;
  ++window_.status_bar_color_sends;
}

void HeadlessAndroidRuntime::SetNavigationBarColor(std::uint32_t argb) {
  window_.navigation_bar_color = argb;
  ++window_.navigation_bar_color_sends;
}

// The new cut-out is stored before the event is raised, so a listener that calls DisplayCutout
// already gets it.
void HeadlessAndroidRuntime::ChangeDisplayCutout(std::optional<Insets> cutout) {
  cutout_ = cutout;
  WindowInsetsApplied.Invoke(cutout_);
}

}  // namespace device
