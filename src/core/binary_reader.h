#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::vrell::Util {

// Reads the layout of the binary data files: little-endian integers and
// texts prefixed by their UTF-8 byte count (7 bits per byte, low bits first).
// A read past the end, or a malformed length, gives none and reads nothing.
class BinaryReader {
 public:
  explicit BinaryReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::optional<std::uint8_t> ReadByte();
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::size_t count);
  std::optional<std::int32_t> ReadInt32();
  std::optional<std::int64_t> ReadInt64();
  std::optional<std::string> ReadString();

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::size_t position() const { return position_; }

 private:
  template <typename T>
  std::optional<T> ReadLittleEndian();
  std::optional<std::int32_t> Read7BitEncodedInt();

  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Writes the same layout into memory.
class BinaryWriter {
 public:
  void Write(std::uint8_t value) { bytes_.push_back(value); }
  void Write(std::int32_t value);
  void Write(std::int64_t value);
  void Write(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // A length-prefixed UTF-8 text.
  void Write(std::string_view text);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  template <typename T>
  void WriteLittleEndian(T value);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace zarvo::vrell::Util
