#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zarvo::vrell::testing {

// The checks that read the sources and the content set read them where they
// stand.
inline const std::filesystem::path kSource = VRELL_SOURCE_DIR;

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zarvo::vrell::testing
