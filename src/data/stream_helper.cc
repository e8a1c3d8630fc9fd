/*
 * Reports the size or content of regular files, using error codes so that a missing path, a
 * directory or a failed query becomes -1 or nullopt instead of a filesystem exception.
 */
#include "src/data/stream_helper.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zarvo::vrell::Data {

std::int64_t StreamHelper::GetFileSizeByte(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return -1;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<std::int64_t>(size);
}

std::optional<std::vector<std::uint8_t>> StreamHelper::GetBytesFromFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  // Binary mode keeps line-end bytes untranslated, so a digest sees the exact content.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zarvo::vrell::Data
