/*
 * An empty error, meaning the server answered, leaves the loading cover alone.
 */
#include "src/net/http_client.h"

namespace zarvo::vrell::Network {

void HttpClient::NetErrorCheck(const std::string& error) {
  if (!error.empty()) NetworkUi::Current().CloseLoading();
}

}  // namespace zarvo::vrell::Network
