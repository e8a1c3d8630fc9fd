// Feeds arbitrary text, read as JSON, to the reader of pair-keyed
// dictionaries: member names of any form and values of any kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/data/tuple_key_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  (void)Shared::TupleKeyConverter<int, std::int64_t, int>::Read(json);
  (void)Shared::TupleKeyConverter<std::string, bool, std::string>::Read(json);
  if (json.is_string()) (void)Shared::TupleKeyConverter<int, int, int>::ConvertTuple(json.get<std::string>());
  return 0;
}
