#include "src/webview/canvas_web_view.h"

#include "platform/device/services.h"

namespace zarvo::vrell::Common {

void CanvasWebView::Awake() { view_ = device::Services::Get<device::WebViewFactory>().Create(); }

}  // namespace zarvo::vrell::Common
