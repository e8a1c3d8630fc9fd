#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zarvo::vrell::Data {

// File sizes and contents for the bundle checks.
class StreamHelper {
 public:
  StreamHelper() = delete;

  // The file's length in bytes; -1 when there is no such file.
  static std::int64_t GetFileSizeByte(const std::filesystem::path& path);
  // The whole file; none when there is no such file or it cannot be read.
  static std::optional<std::vector<std::uint8_t>> GetBytesFromFile(const std::filesystem::path& path);
};

}  // namespace zarvo::vrell::Data
