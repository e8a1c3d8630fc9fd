/*
 * Maps a URL path to a regular file under one root folder, or to nothing. Resolve decodes the path
 * first, so that an escaped dot or slash meets the same segment check as a plain one. It then
 * follows links and compares the real location with the root.
 */
#include "devserver/net/static_files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace devserver {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be present: "%2" is refused, while "%20" gives 2 * 16 + 0 = 32, a space.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Every segment a plain name: no empty, "." or ".." segment, no backslash or NUL.
bool PlainRelative(std::string_view path) {
  if (path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
  while (true) {
    const auto end = path.find('/');
    const std::string_view segment = path.substr(0, end);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == path.npos) return true;
    path.remove_prefix(end + 1);
  }
}

}  // namespace

StaticFiles::StaticFiles(const std::filesystem::path& root) {
  std::error_code ec;
  root_ = std::filesystem::canonical(root, ec);
  // An empty root makes Resolve refuse every path.
  if (ec) root_.clear();
}

std::optional<std::filesystem::path> StaticFiles::Resolve(std::string_view url_path) const {
  if (root_.empty()) return std::nullopt;
  const auto decoded = PercentDecode(url_path);
  if (!decoded || !PlainRelative(*decoded)) return std::nullopt;
  std::error_code ec;
  // The real location, links followed, must still lie inside the folder.
  const auto file = std::filesystem::canonical(root_ / *decoded, ec);
  if (ec) return std::nullopt;
  // The comparison goes by whole path components, not by text: with the root /srv/www, /srv/www2/a
  // differs at the second component and is refused. The root itself is refused as well.
  const auto [root_end, file_end] =
      std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
  if (root_end != root_.end() || file_end == file.end()) return std::nullopt;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

}  // namespace devserver
