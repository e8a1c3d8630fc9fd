#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace devserver {

// Files served from one folder. A request can reach only regular files inside
// it: dot segments, absolute paths, empty segments, backslashes, NUL and
// symbolic links that lead out of the folder are refused.
class StaticFiles {
 public:
  explicit StaticFiles(const std::filesystem::path& root);

  // The file named by a percent-encoded path relative to the folder; nothing
  // when the path is refused or names no regular file.
  std::optional<std::filesystem::path> Resolve(std::string_view url_path) const;

 private:
  std::filesystem::path root_;  // canonical; empty when the folder does not exist
};

}  // namespace devserver
