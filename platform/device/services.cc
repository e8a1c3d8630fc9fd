/*
 * Builds the set of services that game code reaches through one process-wide registry, each slot
 * starting out at its headless implementation.
 */
#include "platform/device/services.h"

namespace device {

Services::Registry Services::Fresh() {
  Registry registry;
  // Heap storage keeps the device's address when the registry is moved, so the slot pointers into
  // it stay valid.
  registry.headless = std::make_unique<HeadlessDevice>();
  HeadlessDevice& h = *registry.headless;
  auto& s = registry.slots;
  std::get<Slot<WebViewFactory>>(s).current = &h.web_views;
  std::get<Slot<SystemBrowser>>(s).current = &h.browser;
  std::get<Slot<ScreenRecorderFactory>>(s).current = &h.recorders;
  std::get<Slot<PushMessaging>>(s).current = &h.push;
  std::get<Slot<DynamicLinks>>(s).current = &h.links;
  std::get<Slot<AndroidRuntime>>(s).current = &h.android;
  std::get<Slot<Clipboard>>(s).current = &h.clipboard;
  std::get<Slot<OnScreenKeyboard>>(s).current = &h.keyboard;
  std::get<Slot<AnalyticsSink>>(s).current = &h.analytics;
  std::get<Slot<UserReportingClient>>(s).current = &h.user_reporting;
  return registry;
}

Services::Registry& Services::Current() {
  static Registry registry = Fresh();
  return registry;
}

// References taken earlier from Get or Headless dangle after this.
void Services::Reset() { Current() = Fresh(); }

}  // namespace device
