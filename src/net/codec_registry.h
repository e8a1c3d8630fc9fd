#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "src/net/codec.h"

// The process-wide codec lookup: an ordered chain of codec sources, the first
// that knows a type wins, and the answer is kept per type. The chain is fixed
// once the first lookup has been made.
namespace MessagePack {

class FormatterBase {
 public:
  virtual ~FormatterBase() = default;
};

template <class T>
class TypedFormatter : public FormatterBase {
 public:
  virtual void Serialize(pack::Writer& writer, const WireValue<T>& value) const = 0;
  virtual bool Deserialize(pack::Reader& reader, WireValue<T>& value) const = 0;
};

// The one codec object of T; it holds no state.
template <class T>
class StaticFormatter final : public TypedFormatter<T> {
 public:
  static const StaticFormatter& Instance() {
    static const StaticFormatter instance;
    return instance;
  }
  void Serialize(pack::Writer& writer, const WireValue<T>& value) const override {
    Formatter<WireValue<T>>::Serialize(writer, value);
  }
  bool Deserialize(pack::Reader& reader, WireValue<T>& value) const override {
    return Formatter<WireValue<T>>::Deserialize(reader, value);
  }
};

class CodecSource {
 public:
  virtual ~CodecSource() = default;
  // The codec of the type, or null when this source has none.
  virtual const FormatterBase* Find(std::type_index type) const = 0;
};

enum class WireKind { kCollection, kEnumeration, kUnion, kObject };

// The program's table: every record, union base and enumeration that has a
// MessagePack form, and every list, set and map type of their fields, found by
// walking the field tables from the roots listed in codec_registry.cc (the
// walk runs over several units: codec_table_builder.h).
class GeneratedResolverGetFormatterHelper {
 public:
  struct Entry {
    std::type_index type;
    WireKind kind;
    std::string name;  // List<ActionResultBase>, eError, ErrorAck
    const FormatterBase* formatter;
  };
  // Numbered 0..size-1: collections, enumerations, unions, objects.
  static std::span<const Entry> Entries();
  static std::optional<std::size_t> Number(std::type_index type);
  static const FormatterBase* GetFormatter(std::type_index type);
};

class GeneratedResolver final : public CodecSource {
 public:
  static const GeneratedResolver& Instance();
  const FormatterBase* Find(std::type_index type) const override;
};

// Codecs of the field types that need no table: booleans, numbers, text,
// byte strings, date-times and durations, and their optional forms.
class BuiltinResolver final : public CodecSource {
 public:
  static const BuiltinResolver& Instance();
  const FormatterBase* Find(std::type_index type) const override;
};

namespace detail {
std::size_t NextTypeSlot();
template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}
}  // namespace detail

class CodecLookup {
 public:
  explicit CodecLookup(std::vector<const CodecSource*> chain) : chain_(std::move(chain)) {}

  // The lookup in force before MessagePackInitializer::Init: built-ins only.
  static CodecLookup& Default();

  // Refused, keeping the chain in force, once a lookup has been made.
  bool SetChain(std::vector<const CodecSource*> chain);

  // The codec of T, or null when no source has one. The first call for T asks
  // the chain; later calls return the kept answer.
  template <class T>
  const TypedFormatter<T>* GetFormatter() const {
    return static_cast<const TypedFormatter<T>*>(Cached(detail::TypeSlot<T>(), typeid(T)));
  }

 private:
  const FormatterBase* Cached(std::size_t slot, std::type_index type) const;

  std::vector<const CodecSource*> chain_;
  mutable std::vector<std::optional<const FormatterBase*>> cache_;
  mutable bool used_ = false;
};

inline constexpr std::string_view kLateRegistrationError =
    "the codec chain must be registered at start-up, before the first codec lookup";

class MessagePackInitializer {
 public:
  // Installs the chain (the program's table, then the built-ins) as the
  // default lookup. False once the default lookup has been used.
  static bool Init();
};

}  // namespace MessagePack
