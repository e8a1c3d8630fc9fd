#pragma once

#include <filesystem>
#include <string>

#include "src/core/binary_reader.h"
#include "src/core/file_base.h"

namespace zarvo::vrell::Util {

// Collects a data file in memory and writes it, head scrambled or plain.
class FileWriter : public FileBase {
 public:
  BinaryWriter& bw() { return bw_; }
  const BinaryWriter& bw() const { return bw_; }

  // Each creates or replaces the file whole; false, with the reason, when it
  // cannot be written.
  bool WriteFile(const std::filesystem::path& path, std::string& error) const;
  bool WriteFileDirect(const std::filesystem::path& path, std::string& error) const;

 private:
  BinaryWriter bw_;
};

}  // namespace zarvo::vrell::Util
