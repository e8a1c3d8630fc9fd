/*
 * Holds the paths of Reader that its inline reads in the header fall back to, along with error
 * recording and skipping. The float and timestamp reads there try one common form first and come
 * here for the other forms, short input and an earlier failure. Each read checks the length with
 * Need before it touches bytes, and Need also fails once an error is kept. Bytes are then taken by
 * advancing the shared offset.
 */
#include "platform/msgpack/reader.h"

#include <bit>
#include <utility>

namespace pack {

namespace {

constexpr std::uint8_t kNil = 0xC0;
constexpr std::int8_t kTimestampType = -1;
constexpr std::uint32_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

// The error takes the offset as it stands now, so a caller that has already advanced must step
// back first for the error to point at the value's start.
bool Reader::Fail(ErrorCode code, std::string message) {
  if (ok()) {
    error_ = Error{code, offset_, std::move(message)};
  }
  return false;
}

bool Reader::FailEnd() { return Fail(ErrorCode::kEndOfInput, "input ends inside a value"); }

// Reads the byte at the offset for its text, so a caller must have passed Need(1). The byte is
// printed in decimal: 0xC0 appears as 192.
bool Reader::WrongForm(std::string_view expected) {
  return Fail(ErrorCode::kWrongForm,
              "expected " + std::string(expected) + ", found format byte " + std::to_string(bytes_[offset_]));
}

bool Reader::ReadFloat32Forms(float& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b == 0xCA) {
    if (!Need(5)) return false;
    ++offset_;
    value = std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4)));
    return true;
  }
  // The integer path would refuse this byte too, but its message would not mention float 32.
  if (b == 0xCB) return WrongForm("float 32 or integer");
  Integer raw;
  // The widest bounds let every integer form in; a value the float cannot hold exactly is rounded,
  // so 16777217 reads as 16777216.
  if (!ReadIntegerForm<INT64_MIN, UINT64_MAX>(raw)) return false;
  // A negative is kept as its 64-bit pattern; without the signed cast, -1 would become about
  // 1.8e19.
  value = raw.negative ? static_cast<float>(static_cast<std::int64_t>(raw.bits)) : static_cast<float>(raw.bits);
  return true;
}

bool Reader::ReadFloat64Forms(double& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  if (b == 0xCB) {
    if (!Need(9)) return false;
    ++offset_;
    value = std::bit_cast<double>(TakeBigEndian(8));
    return true;
  }
  if (b == 0xCA) {
    float narrow = 0;
    if (!ReadFloat32(narrow)) return false;
    value = narrow;
    return true;
  }
  Integer raw;
  if (!ReadIntegerForm<INT64_MIN, UINT64_MAX>(raw)) return false;
  value = raw.negative ? static_cast<double>(static_cast<std::int64_t>(raw.bits)) : static_cast<double>(raw.bits);
  return true;
}

bool Reader::ReadTimestampForms(Timestamp& value) {
  if (!Need(1)) return false;
  const std::uint8_t b = bytes_[offset_];
  // Format byte, extension type and payload length of each of the three forms.
  std::size_t header = 0;
  std::size_t length = 0;
  if (b == 0xD6) {
    header = 2, length = 4;
  } else if (b == 0xD7) {
    header = 2, length = 8;
  } else if (b == 0xC7) {
    if (!Need(2)) return false;
    if (bytes_[offset_ + 1] != 12) return WrongForm("timestamp");
    header = 3, length = 12;
  } else {
    return WrongForm("timestamp");
  }
  // TakeBigEndian does no bounds check, so the whole value must be present before the offset
  // moves.
  if (!Need(header + length)) return false;
  if (static_cast<std::int8_t>(bytes_[offset_ + header - 1]) != kTimestampType) {
    return Fail(ErrorCode::kWrongForm, "extension type is not a timestamp");
  }
  const std::size_t start = offset_;
  offset_ += header;
  Timestamp read;
  if (length == 4) {
    read.seconds = static_cast<std::int64_t>(TakeBigEndian(4));
  } else if (length == 8) {
    // The upper 30 bits are nanoseconds, the lower 34 seconds: 0x0000000400000001 gives 1 and 1.
    const std::uint64_t packed = TakeBigEndian(8);
    read.nanoseconds = static_cast<std::uint32_t>(packed >> 34);
    read.seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1));
  } else {
    read.nanoseconds = static_cast<std::uint32_t>(TakeBigEndian(4));
    read.seconds = static_cast<std::int64_t>(TakeBigEndian(8));
  }
  // Thirty bits reach 1073741823, so the packed form needs this check as well.
  if (read.nanoseconds >= kNanosecondsPerSecond) {
    offset_ = start;
    return Fail(ErrorCode::kInvalid, "timestamp nanoseconds out of range");
  }
  value = read;
  return true;
}

// Counts the values still to be passed. For 92 01 A1 61, the array header leaves 2 pending, 01
// leaves 1, and the text with its one payload byte leaves 0.
bool Reader::Skip() {
  // Iterative, so nesting depth in the input cannot exhaust the stack.
  std::uint64_t pending = 1;
  while (pending > 0) {
    if (!Need(1)) return false;
    --pending;
    const std::uint8_t b = bytes_[offset_];
    std::uint64_t payload = 0;  // bytes after the header
    std::uint32_t count = 0;
    if (b <= 0x7F || b >= 0xE0 || b == kNil || b == 0xC2 || b == 0xC3) {
      ++offset_;
    } else if (b >= 0x80 && b <= 0x8F) {
      ++offset_;
      pending += 2ull * (b - 0x80u);
    } else if (b >= 0x90 && b <= 0x9F) {
      ++offset_;
      pending += b - 0x90u;
    } else if (b >= 0xA0 && b <= 0xBF) {
      ++offset_;
      payload = b - 0xA0u;
    } else {
      switch (b) {
        case 0xC4:
        case 0xC5:
        case 0xC6:
          if (!ReadLength(1 << (b - 0xC4), count)) return false;
          payload = count;
          break;
        case 0xC7:
        case 0xC8:
        case 0xC9:  // ext 8/16/32: length, type, data
          if (!ReadLength(1 << (b - 0xC7), count)) return false;
          // The extra byte is the extension type; in 32 bits, a count of 4294967295 would wrap to
          // 0.
          payload = std::uint64_t{count} + 1;
          break;
        case 0xCA:
        case 0xCB:
        case 0xCC:
        case 0xCD:
        case 0xCE:
        case 0xCF:
        case 0xD0:
        case 0xD1:
        case 0xD2:
        case 0xD3: {
          constexpr std::uint8_t kWidth[] = {4, 8, 1, 2, 4, 8, 1, 2, 4, 8};
          ++offset_;
          payload = kWidth[b - 0xCA];
          break;
        }
        case 0xD4:
        case 0xD5:
        case 0xD6:
        case 0xD7:
        case 0xD8:  // fixext: type and data
          ++offset_;
          payload = 1 + (1u << (b - 0xD4));
          break;
        case 0xD9:
        case 0xDA:
        case 0xDB:
          if (!ReadLength(1 << (b - 0xD9), count)) return false;
          payload = count;
          break;
        case 0xDC:
        case 0xDD:
          if (!ReadLength(b == 0xDC ? 2 : 4, count)) return false;
          // A huge count costs no memory, and the loop stops with an error when the input runs
          // out.
          pending += count;
          break;
        case 0xDE:
        case 0xDF:
          if (!ReadLength(b == 0xDE ? 2 : 4, count)) return false;
          pending += 2ull * count;
          break;
        default:  // 0xC1 is never used
          return WrongForm("a MessagePack value");
      }
    }
    if (!Need(payload)) return false;
    offset_ += payload;
  }
  return true;
}

}  // namespace pack
