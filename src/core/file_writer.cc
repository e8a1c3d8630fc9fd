/*
 * Saves the collected bytes through one shared helper, with or without the XOR on the head.
 */
#include "src/core/file_writer.h"

#include <fstream>
#include <span>
#include <vector>

namespace zarvo::vrell::Util {

namespace {

bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Stream failures stick, so this one check after the close covers opening, writing and flushing.
  if (file.fail()) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool FileWriter::WriteFile(const std::filesystem::path& path, std::string& error) const {
  // The XOR works in place, so it gets a copy and the writer's own bytes stay plain.
  std::vector<std::uint8_t> bytes = bw_.bytes();
  setXOR(bytes, key());
  return Write(path, bytes, error);
}

bool FileWriter::WriteFileDirect(const std::filesystem::path& path, std::string& error) const {
  return Write(path, bw_.bytes(), error);
}

}  // namespace zarvo::vrell::Util
