/*
 * Computes table-driven CRC-32 checksums, either piece by piece through an object or in one call
 * through the static Compute overloads. Both paths fold bytes into a 32-bit register with
 * CalculateHash, and the complement is taken only at the end. An object must go back through
 * Initialize before it starts an unrelated digest, because HashFinal leaves the register as it is.
 */
#include "src/data/crc32_key_generator.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace zarvo::vrell::Data {

namespace {

CRC32KeyGenerator::Table BuildTable(std::uint32_t polynomial) {
  CRC32KeyGenerator::Table table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t entry = i;
    // Each step shifts out one low bit and applies the polynomial if that bit was 1. With the
    // default polynomial, entry 128 shifts down to 1 in seven steps, and the eighth makes it
    // 0xEDB88320.
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ ((entry & 1u) ? polynomial : 0u);
    table[i] = entry;
  }
  return table;
}

}  // namespace

CRC32KeyGenerator::CRC32KeyGenerator() : CRC32KeyGenerator(DefaultPolynomial, DefaultSeed) {}

CRC32KeyGenerator::CRC32KeyGenerator(std::uint32_t polynomial, std::uint32_t seed)
    : m_Table(InitializeTable(polynomial)), m_Seed(seed) {
  Initialize();
}

void CRC32KeyGenerator::Initialize() { m_Hash = m_Seed; }

void CRC32KeyGenerator::HashCore(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length) {
  m_Hash = CalculateHash(*m_Table, m_Hash, bytes, start, length);
}

std::array<std::uint8_t, 4> CRC32KeyGenerator::HashFinal() {
  // A complemented register of 0x12345678 gives the bytes 12 34 56 78 on any host, since the split
  // uses shifts and not memory layout.
  m_HashValue = UInt32ToBigEndianBytes(~m_Hash);
  return m_HashValue;
}

std::uint32_t CRC32KeyGenerator::Compute(std::span<const std::uint8_t> bytes) {
  return Compute(DefaultPolynomial, DefaultSeed, bytes);
}

std::uint32_t CRC32KeyGenerator::Compute(std::uint32_t seed, std::span<const std::uint8_t> bytes) {
  return Compute(DefaultPolynomial, seed, bytes);
}

std::uint32_t CRC32KeyGenerator::Compute(std::uint32_t polynomial, std::uint32_t seed,
                                         std::span<const std::uint8_t> bytes) {
  // The seed is the raw starting register, not an earlier result. Empty input with the default
  // seed gives 0.
  return ~CalculateHash(*InitializeTable(polynomial), seed, bytes, 0, bytes.size());
}

std::string CRC32KeyGenerator::Compute(std::ifstream& stream) {
  if (!stream.is_open()) return {};
  // Stream buffer iterators skip no whitespace, so blanks and line ends count in the checksum.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  const bool failed = stream.bad();
  stream.close();
  // A read that broke off must not pass for the checksum of the file.
  if (failed) return {};
  return std::to_string(Compute(bytes));
}

std::shared_ptr<const CRC32KeyGenerator::Table> CRC32KeyGenerator::InitializeTable(std::uint32_t polynomial) {
  // Built on the first call, whichever polynomial that call asks for.
  static const auto s_DefaultTable = std::make_shared<const Table>(BuildTable(DefaultPolynomial));
  if (polynomial == DefaultPolynomial) return s_DefaultTable;
  return std::make_shared<const Table>(BuildTable(polynomial));
}

std::uint32_t CRC32KeyGenerator::CalculateHash(const Table& table, std::uint32_t seed,
                                               std::span<const std::uint8_t> bytes, std::size_t start,
                                               std::size_t size) {
  // Testing start first keeps the subtraction from wrapping, and start + size is never formed, as
  // it could overflow. In a 10-byte buffer, 3 bytes from 8 throw, while 0 bytes from 10 pass.
  if (start > bytes.size() || size > bytes.size() - start) {
    throw std::out_of_range("CRC-32 over " + std::to_string(size) + " bytes from " + std::to_string(start) +
                            " of a buffer of " + std::to_string(bytes.size()));
  }
  std::uint32_t crc = seed;
  for (const std::uint8_t b : bytes.subspan(start, size)) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return crc;
}

std::array<std::uint8_t, 4> CRC32KeyGenerator::UInt32ToBigEndianBytes(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

}  // namespace zarvo::vrell::Data
