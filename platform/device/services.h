#pragma once

#include <memory>
#include <tuple>

#include "platform/device/analytics_sink.h"
#include "platform/device/android_runtime.h"
#include "platform/device/clipboard.h"
#include "platform/device/dynamic_links.h"
#include "platform/device/on_screen_keyboard.h"
#include "platform/device/push_messaging.h"
#include "platform/device/screen_recorder.h"
#include "platform/device/system_browser.h"
#include "platform/device/user_reporting_client.h"
#include "platform/device/web_view.h"

namespace device {

// One headless implementation of every service.
struct HeadlessDevice {
  HeadlessWebViewFactory web_views;
  HeadlessSystemBrowser browser;
  HeadlessScreenRecorderFactory recorders;
  HeadlessPushMessaging push;
  HeadlessDynamicLinks links;
  HeadlessAndroidRuntime android;
  HeadlessClipboard clipboard;
  HeadlessOnScreenKeyboard keyboard;
  HeadlessAnalyticsSink analytics;
  HeadlessUserReportingClient user_reporting;
};

// The process-wide holder game code asks for the current implementation of each service:
// the headless ones unless the app or a test replaced one. Main thread only.
class Services {
 public:
  // Service is one of WebViewFactory, SystemBrowser, ScreenRecorderFactory, PushMessaging,
  // DynamicLinks, AndroidRuntime, Clipboard, OnScreenKeyboard, AnalyticsSink, UserReportingClient.
  template <typename Service>
  static Service& Get() {
    return *std::get<Slot<Service>>(Current().slots).current;
  }

  // Makes `service` (not null) the current implementation; listeners of the one it replaces
  // stay there.
  template <typename Service>
  static void Replace(std::unique_ptr<Service> service) {
    auto& slot = std::get<Slot<Service>>(Current().slots);
    slot.replacement = std::move(service);
    slot.current = slot.replacement.get();
  }

  // The headless implementations, for tests and scripts to drive.
  static HeadlessDevice& Headless() { return *Current().headless; }

  // Fresh headless implementations for every service; replacements are dropped.
  static void Reset();

 private:
  template <typename Service>
  struct Slot {
    Service* current = nullptr;
    std::unique_ptr<Service> replacement;
  };
  struct Registry {
    std::unique_ptr<HeadlessDevice> headless;
    std::tuple<Slot<WebViewFactory>, Slot<SystemBrowser>, Slot<ScreenRecorderFactory>, Slot<PushMessaging>,
               Slot<DynamicLinks>, Slot<AndroidRuntime>, Slot<Clipboard>, Slot<OnScreenKeyboard>, Slot<AnalyticsSink>,
               Slot<UserReportingClient>>
        slots;
  };

  static Registry& Current();
  static Registry Fresh();
};

}  // namespace device
