/*
 * Reads and writes little-endian integers and length-prefixed strings over a byte buffer. The
 * reader keeps a position that never passes the end, and running short gives an empty optional
 * instead of a partial value. Strings carry their byte count in groups of seven bits, lowest
 * first, with the high bit marking that another byte follows.
 */
#include "src/core/binary_reader.h"

#include <limits>
#include <type_traits>

namespace zarvo::vrell::Util {

template <typename T>
std::optional<T> BinaryReader::ReadLittleEndian() {
  // Subtracting from the size cannot wrap, since the position stays within it. A refused read
  // leaves the position unchanged.
  if (bytes_.size() - position_ < sizeof(T)) return std::nullopt;
  // Assembled unsigned so that shifts into the top bit are well defined; bytes 34 12 00 00 give
  // 0x1234.
  std::make_unsigned_t<T> value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value |= static_cast<std::make_unsigned_t<T>>(bytes_[position_ + i]) << (8 * i);
  }
  position_ += sizeof(T);
  return static_cast<T>(value);
}

std::optional<std::uint8_t> BinaryReader::ReadByte() { return ReadLittleEndian<std::uint8_t>(); }

std::optional<std::vector<std::uint8_t>> BinaryReader::ReadBytes(std::size_t count) {
  if (bytes_.size() - position_ < count) return std::nullopt;
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
  position_ += count;
  return std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(count));
}

std::optional<std::int32_t> BinaryReader::ReadInt32() { return ReadLittleEndian<std::int32_t>(); }

std::optional<std::int64_t> BinaryReader::ReadInt64() { return ReadLittleEndian<std::int64_t>(); }

// At most five bytes; a length that does not fit a non-negative 32-bit number is refused.
std::optional<std::int32_t> BinaryReader::Read7BitEncodedInt() {
  // Five groups carry up to 35 bits, hence the 64-bit accumulator. FF FF FF FF 07 yields
  // 2147483647, while FF FF FF FF 0F exceeds the limit and is refused.
  std::uint64_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    if (position_ >= bytes_.size()) return std::nullopt;
    const std::uint8_t byte = bytes_[position_++];
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) {
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return static_cast<std::int32_t>(value);
    }
  }
  return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
  const std::size_t start = position_;
  std::optional<std::int32_t> length = Read7BitEncodedInt();
  std::optional<std::vector<std::uint8_t>> text;
  if (length) text = ReadBytes(static_cast<std::size_t>(*length));
  if (!text) {
    // The length bytes may already be consumed, so the position is put back and a failed read
    // consumes nothing.
    position_ = start;
    return std::nullopt;
  }
  return std::string(text->begin(), text->end());
}

template <typename T>
void BinaryWriter::WriteLittleEndian(T value) {
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::Write(std::int32_t value) { WriteLittleEndian(value); }

void BinaryWriter::Write(std::int64_t value) { WriteLittleEndian(value); }

void BinaryWriter::Write(std::string_view text) {
  // A length of 300 is written as AC 02; empty text still writes a single 0 byte.
  for (auto length = static_cast<std::uint64_t>(text.size()); ; length >>= 7) {
    const auto low = static_cast<std::uint8_t>(length & 0x7F);
    if (length < 0x80) {
      bytes_.push_back(low);
      break;
    }
    bytes_.push_back(low | 0x80);
  }
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace zarvo::vrell::Util
