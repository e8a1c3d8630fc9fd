/*
 * Passes touches on the view's rect to the browser view that Awake gets from the device's factory.
 * Down, up and drag all end in Send, which drops the touch while there is no view or no rect.
 */
#include "src/webview/canvas_web_view.h"

#include "platform/device/services.h"
#include "platform/ui/rect_transform.h"

namespace zarvo::vrell::Common {

void CanvasWebView::Awake() { view_ = device::Services::Get<device::WebViewFactory>().Create(); }

bool CanvasWebView::IsRaycastLocationValid(const engine::Vector2&) { return view_ && view_->IsVisible(); }

void CanvasWebView::OnPointerDown(engine::ui::PointerEventData& eventData) {
  Send(device::PointerPhase::Down, eventData.position);
}

void CanvasWebView::OnPointerUp(engine::ui::PointerEventData& eventData) {
  Send(device::PointerPhase::Up, eventData.position);
}

void CanvasWebView::OnDrag(engine::ui::PointerEventData& eventData) {
  Send(device::PointerPhase::Move, eventData.position);
}

void CanvasWebView::Send(device::PointerPhase phase, const engine::Vector2& screenPoint) {
  engine::ui::RectTransform* frame = rectTransform();
  if (!view_ || frame == nullptr) return;
  // Screen y grows up, a page's down from its top edge.
  const auto corners = frame->GetWorldCorners();
  // The left and top edges are taken off: with the left edge at 100 and the top at 800, a touch at
  // (150, 700) reaches the page as (50, 100).
  view_->SendPointer({phase, screenPoint.x - corners[0].x, corners[1].y - screenPoint.y});
}

}  // namespace zarvo::vrell::Common
