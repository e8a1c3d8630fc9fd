#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "platform/msgpack/timestamp.h"

namespace pack {

enum class ErrorCode {
  kNone,
  kEndOfInput,  // the input ends inside a value
  kWrongForm,   // a form that the expected type does not accept
  kOutOfRange,  // an accepted form whose value the type cannot hold
  kInvalid,     // a malformed value (a bad timestamp, a union of the wrong shape)
};

struct Error {
  ErrorCode code = ErrorCode::kNone;
  std::size_t offset = 0;  // where the failing value starts
  std::string message;
};

// Walks MessagePack bytes with an offset, without building a tree. Every read
// accepts only the forms its type allows; the first failure is kept and every
// later read fails too, so a caller may stop at any point.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes, std::size_t offset = 0) : bytes_(bytes), offset_(offset) {}

  std::size_t offset() const { return offset_; }
  bool ok() const { return error_.code == ErrorCode::kNone; }
  const Error& error() const { return error_; }
  // Records a failure at the current offset (the first one wins); returns false.
  bool Fail(ErrorCode code, std::string message);

  // True when the next byte exists and is nil; consumes nothing.
  bool PeekNil() const { return ok() && offset_ < bytes_.size() && bytes_[offset_] == 0xC0; }
  // Consumes a nil if one comes next.
  bool TryReadNil();
  // True when the next value is an array header (any of its forms).
  bool PeekArray() const;
  // Consumes `expected` when the input continues with exactly those bytes.
  // A length known when the program is built compares in a few loads.
  template <std::size_t N>
  bool TryConsume(std::span<const std::uint8_t, N> expected) requires(N != std::dynamic_extent) {
    if (!ok() || remaining() < N || std::memcmp(bytes_.data() + offset_, expected.data(), N) != 0) return false;
    offset_ += N;
    return true;
  }
  bool TryConsume(std::span<const std::uint8_t> expected) {
    if (!ok() || remaining() < expected.size() ||
        std::memcmp(bytes_.data() + offset_, expected.data(), expected.size()) != 0) {
      return false;
    }
    offset_ += expected.size();
    return true;
  }

  bool ReadBool(bool& value);
  // Accepts exactly the forms that the shortest-form writer can produce for
  // some value of T, and fails when the value read does not fit T.
  template <std::integral T>
  requires(!std::same_as<T, bool>) bool ReadInteger(T& value) {
    if (ok() && offset_ < bytes_.size() && bytes_[offset_] <= 0x7F) [[likely]] {  // positive fixint fits any T
      value = static_cast<T>(bytes_[offset_++]);
      return true;
    }
    if (ok() && remaining() >= kLongestInteger) [[likely]] {
      if (const std::size_t width = FastInteger(bytes_.data() + offset_, value)) [[likely]] {
        offset_ += width;
        return true;
      }
    }
    return ReadIntegerChecked(value);
  }
  // Reads `count` integers into out[0..count) as that many ReadInteger calls
  // would, in one pass over the bytes; stops at the first that fails. `read`
  // gets how many were stored.
  template <std::integral T>
  requires(!std::same_as<T, bool>) bool ReadIntegers(T* out, std::size_t count, std::size_t& read) {
    read = 0;
    if (!ok()) return false;
    const std::uint8_t* const data = bytes_.data();
    const std::uint8_t* p = data + offset_;
    // Up to here every form, the longest too, lies within the input.
    const std::uint8_t* const roomy = remaining() >= kLongestInteger ? data + bytes_.size() - kLongestInteger + 1 : p;
    for (std::size_t i = 0; i < count; ++i) {
      if (p < roomy) [[likely]] {
        if (*p <= 0x7F) {
          out[i] = static_cast<T>(*p++);
          continue;
        }
        if (const std::size_t width = FastInteger(p, out[i])) [[likely]] {
          p += width;
          continue;
        }
      }
      offset_ = static_cast<std::size_t>(p - data);
      if (!ReadInteger(out[i])) {
        read = i;
        return false;
      }
      p = data + offset_;
    }
    offset_ = static_cast<std::size_t>(p - data);
    read = count;
    return true;
  }
  // float 32 or any integer form; never float 64.
  bool ReadFloat32(float& value) {
    if (ok() && remaining() >= 5 && bytes_[offset_] == 0xCA) [[likely]] {
      value = std::bit_cast<float>(static_cast<std::uint32_t>(Load<4>(bytes_.data() + offset_ + 1)));
      offset_ += 5;
      return true;
    }
    return ReadFloat32Forms(value);
  }
  // float 64, float 32 or any integer form.
  bool ReadFloat64(double& value) {
    if (ok() && remaining() >= 9 && bytes_[offset_] == 0xCB) [[likely]] {
      value = std::bit_cast<double>(Load<8>(bytes_.data() + offset_ + 1));
      offset_ += 9;
      return true;
    }
    return ReadFloat64Forms(value);
  }
  // The bytes of a text value (fixstr, str 8, str 16, str 32); a view into the input.
  bool ReadString(std::string_view& value);
  bool ReadBinary(std::span<const std::uint8_t>& value);
  bool ReadArrayHeader(std::uint32_t& count);
  bool ReadMapHeader(std::uint32_t& count);
  // Timestamp 32, 64 or 96 with extension type -1.
  bool ReadTimestamp(Timestamp& value) {
    if (ok() && remaining() >= 6 && bytes_[offset_] == 0xD6 && bytes_[offset_ + 1] == 0xFF) [[likely]] {
      value = {static_cast<std::int64_t>(std::uint32_t{bytes_[offset_ + 2]} << 24 | bytes_[offset_ + 3] << 16 |
                                         bytes_[offset_ + 4] << 8 | bytes_[offset_ + 5]),
               0};
      offset_ += 6;
      return true;
    }
    return ReadTimestampForms(value);
  }
  // Skips one complete value with everything nested in it.
  bool Skip();

  // Bytes left after the offset; every value takes at least one, which bounds
  // how much a count read from the input may reserve.
  std::size_t remaining() const { return bytes_.size() - offset_; }

 private:
  // A format byte and eight bytes of value.
  static constexpr std::size_t kLongestInteger = 9;
  // The integer forms that T accepts and whose value fits, read inline at `p`
  // with room for the longest form ahead; gives the bytes taken, or 0 for
  // everything else (a form T refuses, a value out of range), which takes the
  // checked road and its error. Accepts exactly what that road accepts.
  template <std::integral T>
  static std::size_t FastInteger(const std::uint8_t* p, T& value) {
    constexpr std::int64_t kMin = std::numeric_limits<T>::min();
    constexpr std::uint64_t kMax = std::numeric_limits<T>::max();
    std::uint64_t bits = 0;
    int width = 0;
    switch (p[0]) {
      case 0xCC:
        if constexpr (kMax < 0x80) return 0;
        bits = p[1], width = 1;
        break;
      case 0xCD:
        if constexpr (kMax < 0x100) return 0;
        bits = Load<2>(p + 1), width = 2;
        break;
      case 0xCE:
        if constexpr (kMax < 0x10000) return 0;
        bits = Load<4>(p + 1), width = 4;
        break;
      case 0xCF:
        if constexpr (kMax < 0x100000000) return 0;
        bits = Load<8>(p + 1), width = 8;
        break;
      case 0xD0:
        if constexpr (kMin > -33) return 0;
        return TakeSigned(value, static_cast<std::int8_t>(p[1]), 1);
      case 0xD1:
        if constexpr (kMin > -129) return 0;
        return TakeSigned(value, static_cast<std::int16_t>(Load<2>(p + 1)), 2);
      case 0xD2:
        if constexpr (kMin > -32769) return 0;
        return TakeSigned(value, static_cast<std::int32_t>(Load<4>(p + 1)), 4);
      case 0xD3:
        if constexpr (kMin > -2147483649LL) return 0;
        return TakeSigned(value, static_cast<std::int64_t>(Load<8>(p + 1)), 8);
      default:
        if (p[0] < 0xE0 || kMin > -1) return 0;
        value = static_cast<T>(static_cast<std::int8_t>(p[0]));  // negative fixint
        return 1;
    }
    if (bits > kMax) return 0;
    value = static_cast<T>(bits);
    return 1 + static_cast<std::size_t>(width);
  }
  template <std::integral T>
  static std::size_t TakeSigned(T& value, std::int64_t read, int width) {
    constexpr std::int64_t kMin = std::numeric_limits<T>::min();
    constexpr std::uint64_t kMax = std::numeric_limits<T>::max();
    if (read < 0 ? read < kMin : static_cast<std::uint64_t>(read) > kMax) return 0;
    value = static_cast<T>(read);
    return 1 + static_cast<std::size_t>(width);
  }
  // Every form with every check, out of the way of the inline reads: the end
  // of the input, forms T refuses and values out of its range.
  template <std::integral T>
  [[gnu::noinline]] bool ReadIntegerChecked(T& value) {
    Integer raw;
    if (!ReadIntegerForm<std::numeric_limits<T>::min(), std::numeric_limits<T>::max()>(raw)) return false;
    value = raw.negative ? static_cast<T>(static_cast<std::int64_t>(raw.bits)) : static_cast<T>(raw.bits);
    return true;
  }
  template <int width>
  static std::uint64_t Load(const std::uint8_t* p) {
    if constexpr (width == 2) {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return __builtin_bswap16(v);
    } else if constexpr (width == 4) {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return __builtin_bswap32(v);
    } else {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return __builtin_bswap64(v);
    }
  }

  struct Integer {
    std::uint64_t bits = 0;
    bool negative = false;  // bits hold a negative int64
  };
  bool ReadTimestampForms(Timestamp& value);
  bool ReadFloat32Forms(float& value);
  bool ReadFloat64Forms(double& value);
  // The bounds are template arguments so that each field type's checks fold.
  template <std::int64_t min, std::uint64_t max>
  bool ReadIntegerForm(Integer& value);
  // Reads the form at the offset, a format byte and `width` bytes.
  template <int width, bool is_signed, std::int64_t min, std::uint64_t max>
  bool TakeInteger(Integer& value);
  bool Need(std::size_t count) {
    if (ok() && remaining() >= count) [[likely]]
      return true;
    return FailEnd();
  }
  // Out of line and cold, so the checks above stay small enough to inline.
  [[gnu::cold, gnu::noinline]] bool FailEnd();
  std::uint64_t TakeBigEndian(int width);
  bool ReadLength(int width, std::uint32_t& length);
  [[gnu::cold, gnu::noinline]] bool WrongForm(std::string_view expected);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_;
  Error error_;
};

// The hot paths, inline so that codecs reading a field pay no call.

inline std::uint64_t Reader::TakeBigEndian(int width) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | bytes_[offset_++];
  return value;
}

inline bool Reader::ReadLength(int width, std::uint32_t& length) {
  if (!Need(1 + static_cast<std::size_t>(width))) return false;
  ++offset_;
  length = static_cast<std::uint32_t>(TakeBigEndian(width));
  return true;
}

inline bool Reader::TryReadNil() {
  if (!PeekNil()) return false;
  ++offset_;
  return true;
}

inline bool Reader::PeekArray() const {
  if (!ok() || offset_ >= bytes_.size()) return false;
  const std::uint8_t b = bytes_[offset_];
  return (b >= 0x90 && b <= 0x9F) || b == 0xDC || b == 0xDD;
}

inline bool Reader::ReadBool(bool& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b != 0xC2 && b != 0xC3) return WrongForm("boolean");
  value = b == 0xC3;
  ++offset_;
  return true;
}

template <std::int64_t min, std::uint64_t max>
bool Reader::ReadIntegerForm(Integer& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b <= 0x7F || b >= 0xE0) {
    if (b >= 0xE0 && min > -1) return WrongForm("unsigned integer");
    ++offset_;
    const std::int64_t fixint = static_cast<std::int8_t>(b);
    value = {static_cast<std::uint64_t>(fixint), fixint < 0};
    return true;
  }
  // A form is accepted when the shortest-form writer produces it for some value
  // of the target type: uint 16 only where 256 fits, int 8 only where -33 fits.
  switch (b) {
    case 0xCC:
      if constexpr (max >= 0x80) return TakeInteger<1, false, min, max>(value);
      break;
    case 0xCD:
      if constexpr (max >= 0x100) return TakeInteger<2, false, min, max>(value);
      break;
    case 0xCE:
      if constexpr (max >= 0x10000) return TakeInteger<4, false, min, max>(value);
      break;
    case 0xCF:
      if constexpr (max >= 0x100000000) return TakeInteger<8, false, min, max>(value);
      break;
    case 0xD0:
      if constexpr (min <= -33) return TakeInteger<1, true, min, max>(value);
      break;
    case 0xD1:
      if constexpr (min <= -129) return TakeInteger<2, true, min, max>(value);
      break;
    case 0xD2:
      if constexpr (min <= -32769) return TakeInteger<4, true, min, max>(value);
      break;
    case 0xD3:
      if constexpr (min <= -2147483649LL) return TakeInteger<8, true, min, max>(value);
      break;
    default:
      return WrongForm("integer");
  }
  return WrongForm("integer of a narrower form");
}

template <int width, bool is_signed, std::int64_t min, std::uint64_t max>
bool Reader::TakeInteger(Integer& value) {
  if (!Need(1 + width)) return false;
  std::uint64_t bits = 0;
  for (int i = 1; i <= width; ++i) bits = (bits << 8) | bytes_[offset_ + i];
  if constexpr (is_signed) {
    constexpr int kShift = 64 - 8 * width;  // sign-extend
    const std::int64_t signed_value = static_cast<std::int64_t>(bits << kShift) >> kShift;
    value = {static_cast<std::uint64_t>(signed_value), signed_value < 0};
  } else {
    value = {bits, false};
  }
  const bool fits = value.negative ? static_cast<std::int64_t>(value.bits) >= min : value.bits <= max;
  if (!fits) return Fail(ErrorCode::kOutOfRange, "integer out of range of the field");
  offset_ += 1 + width;
  return true;
}

inline bool Reader::ReadString(std::string_view& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  std::uint32_t length = 0;
  if (b >= 0xA0 && b <= 0xBF) {
    length = b - 0xA0u;
    ++offset_;
  } else if (b >= 0xD9 && b <= 0xDB) {
    if (!ReadLength(1 << (b - 0xD9), length)) return false;
  } else {
    return WrongForm("text");
  }
  if (!Need(length)) return false;
  value = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return true;
}

inline bool Reader::ReadBinary(std::span<const std::uint8_t>& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b < 0xC4 || b > 0xC6) return WrongForm("byte string");
  std::uint32_t length = 0;
  if (!ReadLength(1 << (b - 0xC4), length) || !Need(length)) return false;
  value = bytes_.subspan(offset_, length);
  offset_ += length;
  return true;
}

inline bool Reader::ReadArrayHeader(std::uint32_t& count) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b >= 0x90 && b <= 0x9F) {
    count = b - 0x90u;
    ++offset_;
    return true;
  }
  if (b == 0xDC || b == 0xDD) return ReadLength(b == 0xDC ? 2 : 4, count);
  return WrongForm("array");
}

inline bool Reader::ReadMapHeader(std::uint32_t& count) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b >= 0x80 && b <= 0x8F) {
    count = b - 0x80u;
    ++offset_;
    return true;
  }
  if (b == 0xDE || b == 0xDF) return ReadLength(b == 0xDE ? 2 : 4, count);
  return WrongForm("map");
}

}  // namespace pack
