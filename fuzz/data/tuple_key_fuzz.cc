// Feeds arbitrary text, read as JSON, to the reader of pair-keyed
// dictionaries: member names of any form and values of any kind. The names
// are split on their own too, where no name may give a single piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
  // Whatever it is given, the splitter gives no pieces or at least the two a pair is read from.
  const auto check = [](const std::string& name) {
    const auto pieces = Shared::TupleKeyConverter<int, int, int>::ConvertTuple(name);
    if (pieces && pieces->size() < 2) std::abort();
  };
  if (json.is_string()) check(json.get<std::string>());
  if (json.is_object()) {
    for (const auto& member : json.items()) check(member.key());
  }
  return 0;
}
