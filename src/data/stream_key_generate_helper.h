#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace zarvo::vrell::Data {

// Digests of files and byte buffers as lower-case hex text, as the bundle
// list writes its checksums. A file that cannot be read gives the empty text.
class StreamKeyGenerateHelper {
 public:
  enum class TypeCryptography : std::int32_t {
    CRC32 = 0,
    MD5 = 1,
    SHA1 = 2,
    SHA256 = 3,
    SHA384 = 4,
    SHA512 = 5,
  };

  StreamKeyGenerateHelper() = delete;

  // The empty text for a kind outside TypeCryptography.
  static std::string GenerateKeyFromBuffer(std::span<const std::uint8_t> bytes, TypeCryptography kind);
  // Two lower-case hex digits per byte, in order, without separators.
  static std::string BufferToHashHexString(std::span<const std::uint8_t> bytes);
  static std::string GenerateKey(const std::filesystem::path& path, TypeCryptography kind);

  static std::string GenerateKeyMD5(const std::filesystem::path& path);
  static std::string GenerateKeyMD5(std::span<const std::uint8_t> bytes);
  static std::string GenerateKeySHA1(const std::filesystem::path& path);
  static std::string GenerateKeySHA1(std::span<const std::uint8_t> bytes);
  static std::string GenerateKeySHA256(const std::filesystem::path& path);
  static std::string GenerateKeySHA384(const std::filesystem::path& path);
  static std::string GenerateKeySHA512(const std::filesystem::path& path);
  // The file's CRC-32; 0 when the file cannot be read.
  static std::uint32_t GenerateKeyCrc32(const std::filesystem::path& path);
};

}  // namespace zarvo::vrell::Data
