/*
 * Splits an absolute address into scheme, host, port, path and query, and returns nothing when a
 * part is malformed. Scheme and host are lowercased and the port is normalised, so that equal
 * origins compare equal; path and query keep their case and escapes, and a fragment is dropped.
 */
#include "platform/http/url.h"

#include <algorithm>

namespace http {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ValidScheme(std::string_view scheme) {
  if (scheme.empty() || !IsAlpha(scheme.front())) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; });
}

std::string DefaultPort(std::string_view scheme) {
  if (scheme == "https" || scheme == "wss") return "443";
  if (scheme == "http" || scheme == "ws") return "80";
  return {};
}

}  // namespace

std::optional<Url> ParseUrl(std::string_view text) {
  // The cast keeps bytes from 0x80 up out of this test; as negative chars they would count as
  // below 0x20.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
    return std::nullopt;
  }
  const auto scheme_end = text.find("://");
  if (scheme_end == text.npos || !ValidScheme(text.substr(0, scheme_end))) return std::nullopt;
  Url url;
  url.scheme = Lower(text.substr(0, scheme_end));
  std::string_view rest = text.substr(scheme_end + 3);
  rest = rest.substr(0, rest.find('#'));
  const auto authority_end = rest.find_first_of("/?");
  const std::string_view authority = rest.substr(0, authority_end);
  const std::string_view tail = authority_end == rest.npos ? std::string_view() : rest.substr(authority_end);
  // User information is refused, and so is a backslash, which some URL readers treat as a slash
  // and would then see another host. Both remain allowed in the path and query.
  if (authority.find('@') != authority.npos || authority.find('\\') != authority.npos) return std::nullopt;

  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == authority.npos) return std::nullopt;
    // "[::1]:8080" gives host "::1" without brackets and port "8080".
    url.host = Lower(authority.substr(1, close - 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    if (!after.empty()) port = after.substr(1);
  } else {
    const auto colon = authority.find(':');
    url.host = Lower(authority.substr(0, colon));
    if (colon != authority.npos) port = authority.substr(colon + 1);
  }
  if (url.host.empty()) return std::nullopt;
  // "host:" counts as having no port. A scheme without a known default leaves the port empty.
  if (port.empty()) {
    url.port = DefaultPort(url.scheme);
  } else {
    // Five digits at most, so stoi cannot overflow. "a:1:2" fails here, as its port reads "1:2".
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return std::nullopt;
    const int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return std::nullopt;
    url.port = std::to_string(number);  // "0443" and "443" are one port
  }

  const auto query_start = tail.find('?');
  url.path = tail.substr(0, query_start);
  if (url.path.empty()) url.path = "/";
  if (query_start != tail.npos) url.query = tail.substr(query_start + 1);
  return url;
}

}  // namespace http
