/*
 * Reads encoded bytes with msgpack-cxx and turns them into text or a list of keys that tests can
 * compare. Both public functions go through Unpack, which insists on a single complete value.
 */
#include "tests/net/oracle_support.h"

#include <chrono>
#include <cstdio>
#include <msgpack.hpp>
#include <stdexcept>

namespace oracle {

namespace {

msgpack::object_handle Unpack(const wire_test::Bytes& bytes) {
  std::size_t offset = 0;
  msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset);
  // The offset ends just past the first value, so a two-byte input holding the integers 1 and 2
  // stops at 1 and throws.
  if (offset != bytes.size()) throw std::runtime_error("bytes after the value");
  return handle;
}

std::string Describe(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return "nil";
    case msgpack::type::BOOLEAN:
      return o.via.boolean ? "true" : "false";
    case msgpack::type::POSITIVE_INTEGER:
      return std::to_string(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
      return std::to_string(o.via.i64);
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: {
      char text[40];
      // msgpack-cxx holds both widths in f64, so the type tag alone tells them apart. Nine digits
      // show the difference: 0.1 gives "f32:0.100000001" or "f64:0.1".
      std::snprintf(text, sizeof text, "%s:%.9g", o.type == msgpack::type::FLOAT32 ? "f32" : "f64", o.via.f64);
      return text;
    }
    case msgpack::type::STR:
      return "\"" + std::string(o.via.str.ptr, o.via.str.size) + "\"";
    case msgpack::type::BIN:
      return "bin:" + std::to_string(o.via.bin.size);
    case msgpack::type::ARRAY: {
      std::string text = "[";
      for (std::uint32_t i = 0; i < o.via.array.size; ++i) text += (i ? "," : "") + Describe(o.via.array.ptr[i]);
      return text + "]";
    }
    case msgpack::type::MAP: {
      std::string text = "{";
      for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
        text += (i ? "," : "") + Describe(o.via.map.ptr[i].key) + ":" + Describe(o.via.map.ptr[i].val);
      }
      return text + "}";
    }
    case msgpack::type::EXT: {
      using Micros = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
      // Extension type -1 is MessagePack's timestamp; one second after the epoch gives
      // "ts:1000000".
      if (o.via.ext.type() != -1) return "ext";
      return "ts:" + std::to_string(o.as<Micros>().time_since_epoch().count());
    }
  }
  return "?";
}

}  // namespace

// The temporary handle owns the memory the object points into and lives until the whole expression
// is done.
std::string Describe(const wire_test::Bytes& bytes) { return Describe(Unpack(bytes).get()); }

std::vector<std::string> Keys(const wire_test::Bytes& bytes) {
  // The handle stays in scope because the object copied from it still points into its memory.
  const msgpack::object_handle handle = Unpack(bytes);
  msgpack::object map = handle.get();
  if (map.type == msgpack::type::ARRAY && map.via.array.size == 2) map = map.via.array.ptr[1];
  std::vector<std::string> keys;
  // A value that is not a map gives an empty list, the same result as an empty map.
  if (map.type != msgpack::type::MAP) return keys;
  for (std::uint32_t i = 0; i < map.via.map.size; ++i) keys.push_back(map.via.map.ptr[i].key.as<std::string>());
  return keys;
}

}  // namespace oracle
