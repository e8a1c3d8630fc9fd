#pragma once

#include <cstdint>
#include <string>

#include "src/core/singleton_mono.h"

namespace zarvo::vrell::Common {

// The pages opened outside the app, by their row of the web address table.
enum class WebviewKind : std::int32_t {
  WebViewKind_Pass = 0,
  WebViewKind_Brightwake = 1,
  WebViewKind_NFT = 2,
  WebViewKind_VQ_HALWYNBANK = 3,
};

// Opens certification, identity-card and partner-bank pages with the
// system's address handler (the browser, or the app that owns the address).
class WebViewCtr : public Util::SingletonMono<WebViewCtr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Common.WebViewCtr";

  // The page of a kind for the signed-in player: the PASS, Brightwake and
  // card rows with the player's number appended, the partner-bank row as a
  // format of the player's number and 1. A table too short for the kind
  // opens nothing, and so does an unknown kind.
  void ShowWebview(WebviewKind kind);
  // Opens http and https addresses only.
  void ShowWebviewUrl(const std::string& url);
  // The developer panel's page test: there is no test page, so nothing opens.
  void TestView() {}
};

}  // namespace zarvo::vrell::Common
