#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace zarvo::vrell::Data {

// CRC-32 as a hash algorithm: feed bytes with HashCore, take the digest with
// HashFinal. With the defaults it is the CRC-32 of IEEE 802.3 and zlib.
class CRC32KeyGenerator {
 public:
  using Table = std::array<std::uint32_t, 256>;

  static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320u;  // reflected
  static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFFu;

  CRC32KeyGenerator();
  CRC32KeyGenerator(std::uint32_t polynomial, std::uint32_t seed);

  // Starts a new digest.
  void Initialize();
  // Folds in the `length` bytes that begin at `start`; a range outside the
  // buffer throws std::out_of_range.
  void HashCore(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length);
  // The complemented register, most significant byte first; also kept as Hash.
  std::array<std::uint8_t, 4> HashFinal();
  const std::array<std::uint8_t, 4>& Hash() const { return m_HashValue; }
  int HashSize() const { return 32; }

  static std::uint32_t Compute(std::span<const std::uint8_t> bytes);
  static std::uint32_t Compute(std::uint32_t seed, std::span<const std::uint8_t> bytes);
  static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed, std::span<const std::uint8_t> bytes);
  // Reads the stream to its end and closes it; the CRC-32 as decimal text,
  // or the empty text when the stream is not open or cannot be read.
  static std::string Compute(std::ifstream& stream);

  // The default polynomial's table is built once and shared; any other
  // polynomial gets a table of its own.
  static std::shared_ptr<const Table> InitializeTable(std::uint32_t polynomial);
  // The register after folding in the `size` bytes that begin at `start`;
  // a range outside the buffer throws std::out_of_range.
  static std::uint32_t CalculateHash(const Table& table, std::uint32_t seed, std::span<const std::uint8_t> bytes,
                                     std::size_t start, std::size_t size);

 private:
  static std::array<std::uint8_t, 4> UInt32ToBigEndianBytes(std::uint32_t value);

  std::shared_ptr<const Table> m_Table;
  std::uint32_t m_Seed;
  std::uint32_t m_Hash = 0;
  std::array<std::uint8_t, 4> m_HashValue{};
};

}  // namespace zarvo::vrell::Data
