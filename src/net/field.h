#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace MessagePack {

// One wire field of a record: its key and the member it lives in. A record
// lists its fields once, in wire order, in a static `Fields()` returning a
// FieldList of these; the MessagePack codec, the JSON writer and the codec
// registry all read that list.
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

// A record's fields in wire order:
//   static constexpr auto Fields() {
//     return Concat(FieldList{Field("id", &T::id), Field("name", &T::name)}, Base::Fields());
//   }
// A flat aggregate of one slot per field rather than a std::tuple: every
// message header declares a hundred of these, and each distinct std::tuple
// type costs the compiler its whole constrained constructor set, several
// times what the codecs themselves cost.
template <std::size_t I, class F>
struct FieldSlot {
  F field;
};

template <class Indexes, class... F>
struct FieldSlots;

template <std::size_t... I, class... F>
struct FieldSlots<std::index_sequence<I...>, F...> : FieldSlot<I, F>... {
  constexpr explicit FieldSlots(F... f) : FieldSlot<I, F>{f}... {}

  // fn(field0, field1, ...).
  template <class Fn>
  constexpr decltype(auto) Apply(Fn&& fn) const {
    return std::forward<Fn>(fn)(static_cast<const FieldSlot<I, F>&>(*this).field...);
  }
};

template <class... F>
struct FieldList : FieldSlots<std::index_sequence_for<F...>, F...> {
  static constexpr std::size_t kSize = sizeof...(F);
  constexpr FieldList(F... f) : FieldSlots<std::index_sequence_for<F...>, F...>(f...) {}
};

template <class... F>
FieldList(F...) -> FieldList<F...>;

// Field I of a list; its type is FieldType<I, List>.
template <std::size_t I, class F>
constexpr const F& Get(const FieldSlot<I, F>& slot) {
  return slot.field;
}

template <std::size_t I, class List>
using FieldAt = std::remove_cvref_t<decltype(Get<I>(std::declval<const List&>()))>;

// The fields of a, then those of b (and of the rest).
template <class... A, class... B>
constexpr FieldList<A..., B...> Concat(const FieldList<A...>& a, const FieldList<B...>& b) {
  return a.Apply([&](const A&... x) { return b.Apply([&](const B&... y) { return FieldList<A..., B...>(x..., y...); }); });
}

template <class A, class B, class C, class... Rest>
constexpr auto Concat(const A& a, const B& b, const C& c, const Rest&... rest) {
  return Concat(Concat(a, b), c, rest...);
}

// A record's field table as a FieldList, whether its Fields() gives one or a
// std::tuple of fields.
template <class... F>
constexpr const FieldList<F...>& AsFieldList(const FieldList<F...>& list) {
  return list;
}

template <class... F>
constexpr FieldList<F...> AsFieldList(const std::tuple<F...>& fields) {
  return std::apply([](const F&... f) { return FieldList<F...>(f...); }, fields);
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
