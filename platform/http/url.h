#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace http {

// An absolute address taken apart. Scheme and host are lower case, so two
// addresses of one site compare equal however they were written.
struct Url {
  std::string scheme;
  std::string host;  // without the brackets of an IPv6 literal
  std::string port;  // as written; 80 or 443 for http, ws, https and wss without one; else empty
  std::string path;  // starts with '/'
  std::string query;  // without its '?'

  bool secure() const { return scheme == "https" || scheme == "wss"; }
  // Scheme, host and port alike.
  bool SameSite(const Url& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
  }
};

// scheme "://" host [":" port] [path] ["?" query] ["#" fragment]. None for a
// text that is not one: no host, a bad port, user info, or a blank or control
// character anywhere (an address is never trimmed into another).
std::optional<Url> ParseUrl(std::string_view text);

}  // namespace http
