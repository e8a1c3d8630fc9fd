/*
 * Turns a buffer or a whole file into a hex digest along one path: GenerateKey reads the file,
 * GenerateKeyFromBuffer runs the algorithm and BufferToHashHexString writes the digits. CRC-32
 * comes from CRC32KeyGenerator, the other kinds from OpenSSL. The functions named after an
 * algorithm only fix the kind. Failure travels as empty text, which GenerateKeyCrc32 turns into 0.
 */
#include "src/data/stream_key_generate_helper.h"

#include <openssl/evp.h>

#include <optional>
#include <vector>

#include "src/data/crc32_key_generator.h"
#include "src/data/stream_helper.h"
#include "src/data/string_helper.h"

namespace zarvo::vrell::Data {

namespace {

// CRC32 has no OpenSSL digest here and gives null, so callers must branch it off first, as
// GenerateKeyFromBuffer does.
const EVP_MD* DigestOf(StreamKeyGenerateHelper::TypeCryptography kind) {
  using Kind = StreamKeyGenerateHelper::TypeCryptography;
  switch (kind) {
    case Kind::MD5: return EVP_md5();
    case Kind::SHA1: return EVP_sha1();
    case Kind::SHA256: return EVP_sha256();
    case Kind::SHA384: return EVP_sha384();
    case Kind::SHA512: return EVP_sha512();
    case Kind::CRC32: break;
  }
  return nullptr;
}

// An integer cast to the enum can lie outside its list. The range test relies on CRC32 and SHA512
// being the lowest and highest values; a kind added above SHA512 is refused until the bound moves.
bool IsKnown(StreamKeyGenerateHelper::TypeCryptography kind) {
  const auto value = static_cast<std::int32_t>(kind);
  return value >= static_cast<std::int32_t>(StreamKeyGenerateHelper::TypeCryptography::CRC32) &&
         value <= static_cast<std::int32_t>(StreamKeyGenerateHelper::TypeCryptography::SHA512);
}

}  // namespace

std::string StreamKeyGenerateHelper::GenerateKeyFromBuffer(std::span<const std::uint8_t> bytes,
                                                           TypeCryptography kind) {
  if (!IsKnown(kind)) return {};
  if (kind == TypeCryptography::CRC32) {
    CRC32KeyGenerator crc;
    crc.HashCore(bytes, 0, bytes.size());
    return BufferToHashHexString(crc.HashFinal());
  }
  // Sized for the largest digest OpenSSL produces; `length` receives the bytes really written,
  // such as 16 for MD5, which become 32 hex digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // An empty buffer still needs an address.
  static constexpr std::uint8_t kNothing = 0;
  if (EVP_Digest(bytes.empty() ? &kNothing : bytes.data(), bytes.size(), digest, &length, DigestOf(kind),
                 nullptr) != 1) {
    return {};
  }
  return BufferToHashHexString(std::span<const std::uint8_t>(digest, length));
}

std::string StreamKeyGenerateHelper::BufferToHashHexString(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    // The high half goes first: 0x3A becomes "3" and then "a".
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

std::string StreamKeyGenerateHelper::GenerateKey(const std::filesystem::path& path, TypeCryptography kind) {
  const std::optional<std::vector<std::uint8_t>> bytes = StreamHelper::GetBytesFromFile(path);
  // An empty file is not a failure: it yields the digest of zero bytes, whereas an unreadable one
  // yields empty text.
  return bytes ? GenerateKeyFromBuffer(*bytes, kind) : std::string();
}

std::string StreamKeyGenerateHelper::GenerateKeyMD5(const std::filesystem::path& path) {
  return GenerateKey(path, TypeCryptography::MD5);
}

std::string StreamKeyGenerateHelper::GenerateKeyMD5(std::span<const std::uint8_t> bytes) {
  return GenerateKeyFromBuffer(bytes, TypeCryptography::MD5);
}

std::string StreamKeyGenerateHelper::GenerateKeySHA1(const std::filesystem::path& path) {
  return GenerateKey(path, TypeCryptography::SHA1);
}

std::string StreamKeyGenerateHelper::GenerateKeySHA1(std::span<const std::uint8_t> bytes) {
  return GenerateKeyFromBuffer(bytes, TypeCryptography::SHA1);
}

std::string StreamKeyGenerateHelper::GenerateKeySHA256(const std::filesystem::path& path) {
  return GenerateKey(path, TypeCryptography::SHA256);
}

std::string StreamKeyGenerateHelper::GenerateKeySHA384(const std::filesystem::path& path) {
  return GenerateKey(path, TypeCryptography::SHA384);
}

std::string StreamKeyGenerateHelper::GenerateKeySHA512(const std::filesystem::path& path) {
  return GenerateKey(path, TypeCryptography::SHA512);
}

std::uint32_t StreamKeyGenerateHelper::GenerateKeyCrc32(const std::filesystem::path& path) {
  // The number is read back from the hex text, so the first hash byte ends up as the highest:
  // bytes 12 34 56 78 give 0x12345678.
  const std::string hex = GenerateKey(path, TypeCryptography::CRC32);
  // A file whose checksum really is 0 returns the same value, so 0 alone does not prove a failed
  // read.
  if (hex.empty()) return 0;
  // The text is ours, eight hex digits, so it always reads back.
  return StringHelper::HexStringToDecUint32(hex).value_or(0);
}

}  // namespace zarvo::vrell::Data
