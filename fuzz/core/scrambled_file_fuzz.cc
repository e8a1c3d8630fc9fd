// Feeds arbitrary bytes to the scrambled data-file reader and walks them as
// the text file's layout: two 32-bit integers, then length-prefixed texts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "src/core/file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvo::vrell::Util::FileReader reader(std::vector<std::uint8_t>(data, data + size));
  zarvo::vrell::Util::BinaryReader& br = reader.br();
  if (!br.ReadInt32() || !br.ReadInt32()) return 0;
  while (br.ReadString() && br.ReadInt64()) {
  }
  return 0;
}
