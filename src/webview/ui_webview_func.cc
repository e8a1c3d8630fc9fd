#include "src/webview/ui_webview_func.h"

#include <iostream>

#include "platform/device/services.h"
#include "src/net/trusted_address.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui {

void UiWebviewFunc::FuncCallWebview() {
  if (!webBrowser) {
    Common::WebViewCtr::Instance().ShowWebviewUrl(webviewUrl);
    return;
  }
  // The direct way keeps the same rule: another scheme could start any app.
  if (!Network::TrustedAddress::IsBrowsable(webviewUrl)) {
    std::clog << "web view: an address that is no web page is not opened\n";
    return;
  }
  device::Services::Get<device::SystemBrowser>().OpenURL(webviewUrl);
}

}  // namespace zarvo::vrell::Ui
