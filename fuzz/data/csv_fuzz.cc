// Feeds arbitrary text to the CSV table reader, which reads tables out of
// downloaded bundles.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/data/csv_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvo::vrell::Data::CSVParser parser;
  parser.Read(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)parser.DataCount();
  return 0;
}
