#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace MessagePack {

// One wire field of a record: its key and the member it lives in. A record
// lists its fields once, in wire order, in a static `Fields()` returning a
// tuple of these; the MessagePack codec, the JSON writer and the codec registry
// all read that list.
template <class C, class M>
struct FieldDef {
  using Type = M;
  std::string_view name;
  M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(std::string_view name, M C::*member) {
  return {name, member};
}

// A byte string (bin on the wire, Base64 in JSON); a vector of uint8_t is a
// list of numbers instead.
using ByteString = std::vector<std::byte>;

// A wire enumeration declares its name beside its definition:
//   template <> inline constexpr std::string_view kEnumName<eError> = "eError";
template <class E>
inline constexpr std::string_view kEnumName{};

// A type name usable as a template argument: ReplyOf<"LoginAck", ...>.
template <std::size_t N>
struct FixedName {
  char text[N];
  // Implicit, so that a string literal is the template argument.
  constexpr FixedName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

}  // namespace MessagePack
