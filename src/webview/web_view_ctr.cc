/*
 * Turns a page kind and the player's number into an address and hands it to the system's browser.
 * ShowWebview builds the address and passes it to ShowWebviewUrl, so both ways in go through the
 * same scheme test.
 */
#include "src/webview/web_view_ctr.h"

#include <cstddef>
#include <iostream>

#include "platform/device/services.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/trusted_address.h"

namespace zarvo::vrell::Common {

void WebViewCtr::ShowWebview(WebviewKind kind) {
  const auto& rows = Table::TableMgr::Instance().listWebUrl;
  const std::int64_t usn = Player::PlayerData::Instance().id;
  const auto row = static_cast<std::size_t>(kind);
  std::string url;
  switch (kind) {
    case WebviewKind::WebViewKind_Pass:
    case WebviewKind::WebViewKind_Brightwake:
    case WebviewKind::WebViewKind_NFT:
      // The kind's value is the row's index, so kind 2 needs at least three rows; rows must keep
      // the enum's order.
      if (row >= rows.size()) return;
      // The number is appended as it is: a row ending in "id=" and player 42 give "id=42".
      url = rows[row] + std::to_string(usn);
      break;
    case WebviewKind::WebViewKind_VQ_HALWYNBANK:
      if (row >= rows.size()) return;
      url = Util::StringFormat::Format(rows[row], usn, 1);
      break;
  }
  ShowWebviewUrl(url);
}

void WebViewCtr::ShowWebviewUrl(const std::string& url) {
  // Only web pages: another scheme could start any app of the device.
  if (!Network::TrustedAddress::IsBrowsable(url)) {
    std::clog << "web view: an address that is no web page is not opened\n";
    return;
  }
  device::Services::Get<device::SystemBrowser>().OpenURL(url);
}

}  // namespace zarvo::vrell::Common
