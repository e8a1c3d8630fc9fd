#pragma once

#include <memory>

#include "platform/device/web_view.h"
#include "platform/ui/canvas_raycast_filter.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/graphic.h"

namespace zarvo::vrell::Common {

// A web view laid out in the UI. Its browser view is made by the device's web-view service when
// the object is first active, and closes with the object. While the view shows, its rect is the
// view's frame: as on a phone, the page takes every touch inside it, so nothing behind it (the
// HUD, the world's ground) gets one; what is laid out above it (a close overlay, a pop-up) still
// does.
class CanvasWebView : public engine::ui::Graphic,
                      public engine::ui::ICanvasRaycastFilter,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IDragHandler {
 public:
  // Null until the object has been active once.
  device::WebView* webView() const { return view_.get(); }

  // A hidden view takes no touch.
  bool IsRaycastLocationValid(const engine::Vector2& screenPoint) override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  // The finger to the page, at its point of the frame.
  void Send(device::PointerPhase phase, const engine::Vector2& screenPoint);

  std::shared_ptr<device::WebView> view_;
};

}  // namespace zarvo::vrell::Common
