/*
 * Turns a C++ type into the name the servers use for it. WireName<T>() hands over to a NameOf
 * specialization: wrappers and containers build their text from the WireName of their parts, and
 * the primary template sorts the remaining types by kind. So a map from uint32_t to vector<string>
 * becomes Dictionary<uint,List<string>>, with no space after the comma. WireName is declared ahead
 * of the detail namespace because the specializations there call it before its definition.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "src/net/codec.h"

namespace MessagePack {

// The name of a wire type as the servers' code spells it, for the registry
// and for errors: List<ActionResultBase>, Dictionary<uint,GoodsData>, int.
template <class T>
std::string WireName();

namespace detail {

// The match is on the exact type, so const int or plain char finds no name. The static_assert
// depends on T, so it stops the build only when such a type is really asked for, not whenever the
// header is included.
template <class T>
constexpr const char* ArithmeticName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, std::int8_t>)
    return "sbyte";
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return "byte";
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return "short";
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return "ushort";
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return "int";
  else if constexpr (std::is_same_v<T, std::uint32_t>)
    return "uint";
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return "long";
  else if constexpr (std::is_same_v<T, std::uint64_t>)
    return "ulong";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else
    static_assert(sizeof(T) == 0, "not a wire type");
}

// The branches are if constexpr, so a member such as T::kTypeName is looked up only in a type that
// passed the test for it.
template <class T>
struct NameOf {
  static std::string Get() {
    if constexpr (WireRecord<T>) {
      return std::string(T::kTypeName);
    } else if constexpr (WireEnum<T>) {
      return std::string(kEnumName<T>);
    } else if constexpr (UnionBase<T>) {
      return std::string(UnionTable<T>::kName);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::string(ArithmeticName<T>());
    } else {
      return typeid(T).name();  // not a wire type; named only in errors
    }
  }
};

template <>
struct NameOf<std::string> {
  static std::string Get() { return "string"; }
};
template <>
struct NameOf<ByteString> {
  static std::string Get() { return "byte[]"; }
};
template <>
struct NameOf<engine::DateTime> {
  static std::string Get() { return "DateTime"; }
};
template <>
struct NameOf<engine::TimeSpan> {
  static std::string Get() { return "TimeSpan"; }
};
// Reference types are nil-able already; only value types take a "?".
template <class T>
struct NameOf<std::optional<T>> {
  // An optional int32_t gives "int?", an optional std::string plain "string". Enums count as value
  // types here and take the mark too.
  static std::string Get() {
    constexpr bool kValueType = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, engine::DateTime> ||
                                std::is_same_v<T, engine::TimeSpan>;
    return WireName<T>() + (kValueType ? "?" : "");
  }
};
template <class B>
struct NameOf<std::unique_ptr<B>> {
  // Ownership does not show in the name: a vector of unique_ptr<B> reads as a List of B.
  static std::string Get() { return WireName<B>(); }
};
template <class T>
struct NameOf<std::vector<T>> {
  static std::string Get() { return "List<" + WireName<T>() + ">"; }
};
template <class T>
struct NameOf<std::set<T>> {
  static std::string Get() { return "HashSet<" + WireName<T>() + ">"; }
};
template <class K, class V>
struct NameOf<std::map<K, V>> {
  static std::string Get() { return "Dictionary<" + WireName<K>() + "," + WireName<V>() + ">"; }
};

}  // namespace detail

template <class T>
std::string WireName() {
  return detail::NameOf<T>::Get();
}

}  // namespace MessagePack
