#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/msgpack/timestamp.h"

namespace pack {

// The writes are a few instructions each once inlined into a codec; left to
// the compiler's weighing, some stay calls.
#define PACK_INLINE [[gnu::always_inline]] inline

// Appends MessagePack values to a growing buffer, always in the shortest form
// that holds the value: integers by magnitude (unsigned forms from 0 up, signed
// forms below 0), headers by length.
//
// The buffer holds exactly the bytes written after every call, unless a Batch
// is open: then the writer runs a cursor over room it has taken ahead, and
// the buffer is cut back to what was written when the outermost batch closes.
// The codecs of records, unions and lists open one, so a whole message is
// written without growing the buffer value by value. While a writer lives,
// the buffer is written only through it.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out)
      : out_(out), cur_(out.data() + out.size()), end_(cur_) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Keeps the buffer exact for the span of many writes.
  class Batch {
   public:
    explicit Batch(Writer& w) : w_(w) { ++w_.depth_; }
    ~Batch() {
      if (--w_.depth_ == 0) w_.Sync();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Writer& w_;
  };

  std::size_t size() const { return static_cast<std::size_t>(cur_ - out_.data()); }

  PACK_INLINE void WriteNil() { Put(0xC0); }
  PACK_INLINE void WriteBool(bool value) { Put(value ? 0xC3 : 0xC2); }
  PACK_INLINE void WriteInteger(std::uint64_t value) {
    if (value <= 0x7F) {
      Put(static_cast<std::uint8_t>(value));
    } else if (value <= 0xFF) {
      PutFormat<1>(0xCC, value);
    } else if (value <= 0xFFFF) {
      PutFormat<2>(0xCD, value);
    } else if (value <= 0xFFFFFFFF) {
      PutFormat<4>(0xCE, value);
    } else {
      PutFormat<8>(0xCF, value);
    }
  }
  PACK_INLINE void WriteInteger(std::int64_t value) {
    if (value >= 0) {
      WriteInteger(static_cast<std::uint64_t>(value));
      return;
    }
    const auto bits = static_cast<std::uint64_t>(value);
    if (value >= -32) {
      Put(static_cast<std::uint8_t>(bits));
    } else if (value >= INT8_MIN) {
      PutFormat<1>(0xD0, bits);
    } else if (value >= INT16_MIN) {
      PutFormat<2>(0xD1, bits);
    } else if (value >= INT32_MIN) {
      PutFormat<4>(0xD2, bits);
    } else {
      PutFormat<8>(0xD3, bits);
    }
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) PACK_INLINE void WriteInteger(T value) {
    if constexpr (std::is_signed_v<T>) {
      WriteInteger(static_cast<std::int64_t>(value));
    } else {
      WriteInteger(static_cast<std::uint64_t>(value));
    }
  }
  PACK_INLINE void WriteFloat32(float value) { PutFormat<4>(0xCA, std::bit_cast<std::uint32_t>(value)); }
  PACK_INLINE void WriteFloat64(double value) { PutFormat<8>(0xCB, std::bit_cast<std::uint64_t>(value)); }
  PACK_INLINE void WriteString(std::string_view text) {
    WriteWithHeader(text.size(), 0xA0, 31, 0xD9, text.data());
  }
  void WriteBinary(std::span<const std::uint8_t> bytes) {
    WriteWithHeader(bytes.size(), 0, 0, 0xC4, bytes.data());
  }
  PACK_INLINE void WriteArrayHeader(std::uint32_t count) { WriteCountHeader(count, 0x90, 0xDC); }
  PACK_INLINE void WriteMapHeader(std::uint32_t count) { WriteCountHeader(count, 0x80, 0xDE); }
  // Timestamp 32 when it fits, else timestamp 64, else timestamp 96.
  PACK_INLINE void WriteTimestamp(Timestamp value) {
    const auto seconds = static_cast<std::uint64_t>(value.seconds);
    if (value.nanoseconds == 0 && (seconds >> 32) == 0) [[likely]] {
      std::uint8_t* out = Room(6);
      out[0] = 0xD6;
      out[1] = 0xFF;  // extension type -1
      StoreBigEndian<4>(out + 2, seconds);
      Advance(out + 6);
      return;
    }
    WriteLongTimestamp(value);
  }
  // Bytes that already are a complete encoding (pre-encoded keys).
  void WriteRaw(std::span<const std::uint8_t> bytes) {
    std::uint8_t* out = Room(bytes.size());
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    Advance(out + bytes.size());
  }
  // The same for a length known when the program is built: one fixed copy.
  template <std::size_t N>
  PACK_INLINE void WriteRaw(std::span<const std::uint8_t, N> bytes) requires(N != std::dynamic_extent) {
    std::uint8_t* out = Room(N);
    std::memcpy(out, bytes.data(), N);
    Advance(out + N);
  }

 private:
  // Room for `count` more bytes at the cursor.
  PACK_INLINE std::uint8_t* Room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - cur_) < count) [[unlikely]]
      Grow(count);
    return cur_;
  }
  // Moves the cursor past what was just written; outside a batch the buffer
  // then ends there.
  PACK_INLINE void Advance(std::uint8_t* to) {
    cur_ = to;
    if (depth_ == 0) Sync();
  }
  [[gnu::noinline]] void Grow(std::size_t count);
  [[gnu::noinline]] void Sync();
  PACK_INLINE void Put(std::uint8_t byte) {
    std::uint8_t* out = Room(1);
    *out = byte;
    Advance(out + 1);
  }
  template <int width>
  PACK_INLINE static void StoreBigEndian(std::uint8_t* out, std::uint64_t value) {
    if constexpr (width == 1) {
      out[0] = static_cast<std::uint8_t>(value);
    } else if constexpr (width == 2) {
      const auto v = __builtin_bswap16(static_cast<std::uint16_t>(value));
      std::memcpy(out, &v, 2);
    } else if constexpr (width == 4) {
      const auto v = __builtin_bswap32(static_cast<std::uint32_t>(value));
      std::memcpy(out, &v, 4);
    } else {
      static_assert(width == 8);
      const auto v = __builtin_bswap64(value);
      std::memcpy(out, &v, 8);
    }
  }
  // The format byte and the low `width` bytes of `value`, big-endian.
  template <int width>
  PACK_INLINE void PutFormat(std::uint8_t format, std::uint64_t value) {
    std::uint8_t* out = Room(1 + width);
    out[0] = format;
    StoreBigEndian<width>(out + 1, value);
    Advance(out + 1 + width);
  }
  // A text or byte-string header and its bytes: a fix form up to `fix_max`
  // (none when 0), then the 8-, 16- and 32-bit length forms from `format8` on.
  PACK_INLINE void WriteWithHeader(std::size_t length, std::uint8_t fix, std::size_t fix_max, std::uint8_t format8,
                       const void* data) {
    std::uint8_t* out = Room(5 + length);
    if (fix != 0 && length <= fix_max) {
      *out++ = static_cast<std::uint8_t>(fix + length);
    } else if (length <= 0xFF) {
      out[0] = format8;
      StoreBigEndian<1>(out + 1, length);
      out += 2;
    } else if (length <= 0xFFFF) {
      out[0] = static_cast<std::uint8_t>(format8 + 1);
      StoreBigEndian<2>(out + 1, length);
      out += 3;
    } else {
      out[0] = static_cast<std::uint8_t>(format8 + 2);
      StoreBigEndian<4>(out + 1, length);
      out += 5;
    }
    if (length != 0) std::memcpy(out, data, length);
    Advance(out + length);
  }
  PACK_INLINE void WriteCountHeader(std::uint32_t count, std::uint8_t fix, std::uint8_t format16) {
    if (count <= 15) {
      Put(static_cast<std::uint8_t>(fix + count));
    } else if (count <= 0xFFFF) {
      PutFormat<2>(format16, count);
    } else {
      PutFormat<4>(static_cast<std::uint8_t>(format16 + 1), count);
    }
  }
  void WriteLongTimestamp(Timestamp value);

  std::vector<std::uint8_t>& out_;
  std::uint8_t* cur_;  // where the next byte goes
  std::uint8_t* end_;  // the end of the room taken; the buffer's end
  int depth_ = 0;      // open batches
};

#undef PACK_INLINE

}  // namespace pack
