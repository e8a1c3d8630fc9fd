/*
 * Decides from the parsed scheme and host whether an address may be used. The server and hub
 * checks go through SchemeOf, which rewrites plain schemes on a loopback host to their TLS forms,
 * so the rules after it need no loopback case of their own. An address that does not parse fails
 * whichever check it is given to.
 */
#include "src/net/trusted_address.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/http/url.h"

namespace zarvo::vrell::Network {

namespace {

// The machine's own host: plain text to it never crosses a network.
bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  // An IPv4 literal of 127/8: "127.0.0.1", never a name such as "127.0.0.1.example".
  return host.starts_with("127.") && std::count(host.begin(), host.end(), '.') == 3 &&
         host.find_first_not_of("0123456789.") == std::string::npos;
}

// The scheme, with the plain schemes spoken to a loopback host counted as
// their TLS forms.
std::optional<std::string> SchemeOf(std::string_view address) {
  std::optional<http::Url> url = http::ParseUrl(address);
  if (!url) return std::nullopt;
  if (IsLoopback(url->host)) {
    // With live true, http to localhost thus passes IsHttpServer as https, while http to a host
    // that is not loopback stays http and is refused.
    if (url->scheme == "http") return "https";
    if (url->scheme == "ws") return "wss";
  }
  return std::move(url->scheme);
}

}  // namespace

bool TrustedAddress::IsHttpServer(std::string_view address, bool live) {
  const std::optional<std::string> scheme = SchemeOf(address);
  return scheme && (*scheme == "https" || (!live && *scheme == "http"));
}

bool TrustedAddress::IsHub(std::string_view address, bool live) {
  const std::optional<std::string> scheme = SchemeOf(address);
  if (!scheme) return false;
  if (*scheme == "https" || *scheme == "wss") return true;
  return !live && (*scheme == "http" || *scheme == "ws");
}

bool TrustedAddress::AreHubsOrNone(const std::optional<Shared::ServerAddress>& world,
                                   const std::optional<Shared::ServerAddress>& chat, bool live) {
  for (const auto* address : {&world, &chat}) {
    // No record, a record without ip and an empty ip all come out as the empty string, which is
    // skipped: a missing hub does not fail the pair, but one refused address does.
    const std::string ip = *address ? (*address)->ip.value_or(std::string()) : std::string();
    if (!ip.empty() && !IsHub(ip, live)) return false;
  }
  return true;
}

bool TrustedAddress::IsBrowsable(std::string_view address) {
  // Reads the scheme as parsed, without SchemeOf, so neither the build kind nor loopback plays a
  // part here.
  const std::optional<http::Url> url = http::ParseUrl(address);
  return url && (url->scheme == "https" || url->scheme == "http");
}

bool TrustedAddress::IsSameSite(std::string_view address, std::string_view other) {
  const std::optional<http::Url> a = http::ParseUrl(address);
  const std::optional<http::Url> b = http::ParseUrl(other);
  return a && b && a->SameSite(*b);
}

}  // namespace zarvo::vrell::Network
