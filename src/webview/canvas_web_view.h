#pragma once

#include <memory>

#include "platform/device/web_view.h"
#include "platform/engine/component.h"

namespace zarvo::vrell::Common {

// A web view laid out in the UI. Its browser view is made by the device's web-view service when
// the object is first active, and closes with the object.
class CanvasWebView : public engine::Component {
 public:
  CanvasWebView() : Component(false) {}

  // Null until the object has been active once.
  device::WebView* webView() const { return view_.get(); }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<device::WebView> view_;
};

}  // namespace zarvo::vrell::Common
