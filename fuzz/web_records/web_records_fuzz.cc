// Feeds arbitrary text to the reader of every page record, as a page could
// send it. Whatever reads must write back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/data/web_records.h"

namespace {

using namespace zarvo::vrell::Data;

template <class... T>
void ReadAll(std::string_view text) {
  const auto read = [text]<class R>() {
    const auto record = FromJson<R>(text);
    if (record && FromJson<R>(ToJson(*record)) != record) std::abort();
  };
  (read.template operator()<T>(), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadAll<appGameStart, callAppLogIn, webSendUrl, callHmac, webPushReadPage, callWebBrowser, callReferralCode,
          callHideMenu, callAppLogOut, callAuthNumber, callAuthNumberCheck, setErrorPup, callSignUp, callPasswordChange,
          callBackMainUserLog, callBuyItem>(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
