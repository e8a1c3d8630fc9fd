#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/msgpack/timestamp.h"

namespace pack {

// Appends MessagePack values to a growing buffer, always in the shortest form
// that holds the value: integers by magnitude (unsigned forms from 0 up, signed
// forms below 0), headers by length.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

  std::size_t size() const { return out_.size(); }

  void WriteNil() { Put(0xC0); }
  void WriteBool(bool value) { Put(value ? 0xC3 : 0xC2); }
  void WriteInteger(std::uint64_t value) {
    if (value <= 0x7F) {
      Put(static_cast<std::uint8_t>(value));
    } else if (value <= 0xFF) {
      PutFormat(0xCC, value, 1);
    } else if (value <= 0xFFFF) {
      PutFormat(0xCD, value, 2);
    } else if (value <= 0xFFFFFFFF) {
      PutFormat(0xCE, value, 4);
    } else {
      PutFormat(0xCF, value, 8);
    }
  }
  void WriteInteger(std::int64_t value) {
    if (value >= 0) {
      WriteInteger(static_cast<std::uint64_t>(value));
      return;
    }
    const auto bits = static_cast<std::uint64_t>(value);
    if (value >= -32) {
      Put(static_cast<std::uint8_t>(bits));
    } else if (value >= INT8_MIN) {
      PutFormat(0xD0, bits, 1);
    } else if (value >= INT16_MIN) {
      PutFormat(0xD1, bits, 2);
    } else if (value >= INT32_MIN) {
      PutFormat(0xD2, bits, 4);
    } else {
      PutFormat(0xD3, bits, 8);
    }
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) void WriteInteger(T value) {
    if constexpr (std::is_signed_v<T>) {
      WriteInteger(static_cast<std::int64_t>(value));
    } else {
      WriteInteger(static_cast<std::uint64_t>(value));
    }
  }
  void WriteFloat32(float value);
  void WriteFloat64(double value);
  void WriteString(std::string_view text) {
    WriteLengthHeader(text.size(), 0xA0, 31, 0xD9);
    WriteRaw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  void WriteBinary(std::span<const std::uint8_t> bytes) {
    WriteLengthHeader(bytes.size(), 0, 0, 0xC4);
    WriteRaw(bytes);
  }
  void WriteArrayHeader(std::uint32_t count) { WriteCountHeader(count, 0x90, 0xDC); }
  void WriteMapHeader(std::uint32_t count) { WriteCountHeader(count, 0x80, 0xDE); }
  // Timestamp 32 when it fits, else timestamp 64, else timestamp 96.
  void WriteTimestamp(Timestamp value);
  // Bytes that already are a complete encoding (pre-encoded keys).
  void WriteRaw(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

 private:
  // Room for `count` more bytes at the end; growth doubles the buffer.
  std::uint8_t* Extend(std::size_t count) {
    const std::size_t size = out_.size();
    if (out_.capacity() - size < count) out_.reserve(std::max(2 * out_.capacity(), size + count));
    out_.resize(size + count);
    return out_.data() + size;
  }
  void Put(std::uint8_t byte) { *Extend(1) = byte; }
  // The format byte and the low `width` bytes of `value`, big-endian.
  void PutFormat(std::uint8_t format, std::uint64_t value, int width) {
    std::uint8_t* out = Extend(1 + static_cast<std::size_t>(width));
    out[0] = format;
    PutBigEndian(out + 1, value, width);
  }
  static void PutBigEndian(std::uint8_t* out, std::uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8) out[i] = static_cast<std::uint8_t>(value);
  }
  // Text and byte-string headers: a fix form up to `fix_max` (none when 0),
  // then the 8-, 16- and 32-bit length forms from `format8` on.
  void WriteLengthHeader(std::size_t length, std::uint8_t fix, std::size_t fix_max, std::uint8_t format8) {
    if (fix != 0 && length <= fix_max) {
      Put(static_cast<std::uint8_t>(fix + length));
    } else if (length <= 0xFF) {
      PutFormat(format8, length, 1);
    } else if (length <= 0xFFFF) {
      PutFormat(format8 + 1, length, 2);
    } else {
      PutFormat(format8 + 2, length, 4);
    }
  }
  void WriteCountHeader(std::uint32_t count, std::uint8_t fix, std::uint8_t format16) {
    if (count <= 15) {
      Put(static_cast<std::uint8_t>(fix + count));
    } else if (count <= 0xFFFF) {
      PutFormat(format16, count, 2);
    } else {
      PutFormat(format16 + 1, count, 4);
    }
  }

  std::vector<std::uint8_t>& out_;
};

}  // namespace pack
