/*
 * Loads a whole file into memory and undoes the XOR on its first bytes before the BinaryReader
 * receives them.
 */
#include "src/core/file_reader.h"

#include <fstream>
#include <iterator>

namespace zarvo::vrell::Util {

namespace {

std::vector<std::uint8_t> Unscrambled(std::vector<std::uint8_t> bytes) {
  FileBase::setXOR(bytes, FileBase::key());
  return bytes;
}

}  // namespace

FileReader::FileReader(std::vector<std::uint8_t> bytes) : br_(Unscrambled(std::move(bytes))) {}

std::optional<FileReader> FileReader::Open(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  // The constructor does the unscrambling, so the bytes go in raw; another XOR here would cancel
  // it.
  return FileReader(std::move(bytes));
}

}  // namespace zarvo::vrell::Util
