#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "src/core/binary_reader.h"
#include "src/core/file_base.h"

namespace zarvo::vrell::Util {

// Reads a scrambled data file from memory once its head is unscrambled.
class FileReader : public FileBase {
 public:
  // Unscrambles the head of the bytes and reads them.
  explicit FileReader(std::vector<std::uint8_t> bytes);
  // Reads the whole file; none, with the reason, when it cannot be read.
  static std::optional<FileReader> Open(const std::filesystem::path& path, std::string& error);

  BinaryReader& br() { return br_; }

 private:
  BinaryReader br_;
};

}  // namespace zarvo::vrell::Util
