/*
 * Takes the main reply off an answer and keeps the host table that requests are routed by.
 */
#include "src/net/http_process.h"

namespace zarvo::vrell::Network {

std::unique_ptr<Shared::ActionResultBase> HttpProcess::PopResponse(Shared::HttpActionResult& result) {
  if (!result.results || result.results->empty()) return nullptr;
  std::unique_ptr<Shared::ActionResultBase> first = std::move(result.results->front());
  // The moved-from slot goes too, so the list keeps just the server's other replies.
  result.results->erase(result.results->begin());
  return first;
}

void HttpRoad::Initialize(const std::vector<std::pair<Shared::eServer, std::string>>& hosts) {
  _remote_hosts = {hosts.begin(), hosts.end()};
}

void HttpRoad::SetAddress(const std::pair<Shared::eServer, std::string>& host) {
  _remote_hosts[host.first] = host.second;
}

}  // namespace zarvo::vrell::Network
