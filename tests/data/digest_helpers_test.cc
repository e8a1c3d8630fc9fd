/*
 * Checks digests, file reading and hex parsing against known answers. Buffers are compared with
 * fixed vectors first, and the file forms are then compared with the buffer forms over the same
 * bytes, so a reading error can be told from a digest error. The CRC test covers both the one-call
 * Compute forms and the incremental object, which takes its input through HashCore and gives its
 * result from HashFinal until Initialize starts it again. The last test goes the other way, from
 * hex text to integers and floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/data/crc32_key_generator.h"
#include "src/data/stream_helper.h"
#include "src/data/stream_key_generate_helper.h"
#include "src/data/string_helper.h"
#include "tests/platform/prefs/temp_folder.h"

namespace zarvo::vrell::Data {
namespace {

using Kind = StreamKeyGenerateHelper::TypeCryptography;
using Bytes = std::vector<std::uint8_t>;

// Converting to an unsigned byte keeps the bit pattern, so '\xff' becomes 0xFF whether or not char
// is signed on the platform.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(DigestHelpersTest, DigestsOfBuffersMatchThePublishedVectors) {
  struct Case {
    Kind kind;
    const char* input;
    const char* hex;
  };
  const Case cases[] = {
      {Kind::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {Kind::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {Kind::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {Kind::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {Kind::SHA384, "abc",
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
      {Kind::SHA512, "abc",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
       "454d4423643ce80e2a9ac94fa54ca49f"},
      {Kind::CRC32, "123456789", "cbf43926"},
      {Kind::CRC32, "", "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " kind " + std::to_string(static_cast<int>(c.kind)));
    EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyFromBuffer(BytesOf(c.input), c.kind), c.hex);
  }
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyMD5(BytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeySHA1(BytesOf("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");

  // A kind outside the enumeration yields an empty string, which cannot be mistaken for a digest:
  // even the shortest one here, CRC32, has eight digits.
  for (const int outside : {-1, 6, 99}) {
    EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyFromBuffer(BytesOf("abc"), static_cast<Kind>(outside)), "")
        << outside;
  }
  // Every byte takes two lowercase digits. The bytes 0x00 and 0x0f would lose their leading zeros
  // if they were printed as plain numbers, and the text would come out shorter.
  EXPECT_EQ(StreamKeyGenerateHelper::BufferToHashHexString(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

TEST(DigestHelpersTest, FileFormsDigestTheFileAndMissingFilesGiveNoValue) {
  prefs::TempFolder folder;
  const auto empty = folder / "empty.bin";
  const auto data = folder / "data.bin";
  const auto missing = folder / "missing.bin";
  prefs::WriteFile(empty, "");
  // The length is passed because the text holds a zero byte. Without it the string would end after
  // the 6 letters of "bundle"; with it the count is 6 + 1 + 4 + 2 = 13.
  const std::string contents("bundle\0body\xff\x80", 13);
  prefs::WriteFile(data, contents);

  // Size 0 means an existing empty file and -1 means there is no file to measure. The byte reader
  // keeps the same distinction with an empty list and std::nullopt.
  EXPECT_EQ(StreamHelper::GetFileSizeByte(empty), 0);
  EXPECT_EQ(StreamHelper::GetFileSizeByte(data), 13);
  EXPECT_EQ(StreamHelper::GetFileSizeByte(missing), -1);
  EXPECT_EQ(StreamHelper::GetFileSizeByte(folder.path()), -1) << "a folder is no file";
  EXPECT_EQ(StreamHelper::GetBytesFromFile(data), BytesOf(contents));
  EXPECT_EQ(StreamHelper::GetBytesFromFile(empty), Bytes{});
  EXPECT_EQ(StreamHelper::GetBytesFromFile(missing), std::nullopt);

  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyMD5(empty), "d41d8cd98f00b204e9800998ecf8427e");
  const Bytes bytes = BytesOf(contents);
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyMD5(data), StreamKeyGenerateHelper::GenerateKeyMD5(bytes));
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeySHA1(data), StreamKeyGenerateHelper::GenerateKeySHA1(bytes));
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeySHA256(data),
            StreamKeyGenerateHelper::GenerateKeyFromBuffer(bytes, Kind::SHA256));
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeySHA384(data),
            StreamKeyGenerateHelper::GenerateKeyFromBuffer(bytes, Kind::SHA384));
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeySHA512(data),
            StreamKeyGenerateHelper::GenerateKeyFromBuffer(bytes, Kind::SHA512));
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyCrc32(data), CRC32KeyGenerator::Compute(bytes));
  // A missing file gives CRC 0 below, so a nonzero value here shows that the comparison above was
  // not met by a failed read.
  EXPECT_NE(CRC32KeyGenerator::Compute(bytes), 0u);

  // A missing file has no digest, which must not read as the empty file's.
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyMD5(missing), "");
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKey(missing, Kind::SHA256), "");
  EXPECT_EQ(StreamKeyGenerateHelper::GenerateKeyCrc32(missing), 0u);

  std::ifstream stream(data, std::ios::binary);
  // The stream form returns the CRC as decimal text, unlike the eight hex digits that
  // GenerateKeyFromBuffer gives for the CRC32 kind.
  EXPECT_EQ(CRC32KeyGenerator::Compute(stream), std::to_string(CRC32KeyGenerator::Compute(bytes)));
  EXPECT_FALSE(stream.is_open()) << "the stream is closed once read";
  std::ifstream unopened(missing, std::ios::binary);
  EXPECT_EQ(CRC32KeyGenerator::Compute(unopened), "");
}

TEST(DigestHelpersTest, Crc32RegisterFoldsInPiecesAndHonoursPolynomialAndSeed) {
  const Bytes check = BytesOf("123456789");
  EXPECT_EQ(CRC32KeyGenerator::Compute(check), 0xCBF43926u);
  EXPECT_EQ(CRC32KeyGenerator::Compute(CRC32KeyGenerator::DefaultSeed, check), 0xCBF43926u);
  EXPECT_EQ(CRC32KeyGenerator::Compute(CRC32KeyGenerator::DefaultPolynomial, CRC32KeyGenerator::DefaultSeed, check),
            0xCBF43926u);
  // CRC-32C (Castagnoli) of the check string.
  EXPECT_EQ(CRC32KeyGenerator::Compute(0x82F63B78u, 0xFFFFFFFFu, check), 0xE3069283u);
  // The seed is where the register starts, so a CRC continues from a part's register.
  const Bytes head = BytesOf("1234"), tail = BytesOf("56789");
  // Compute inverts the register before returning it, so inverting the CRC of "1234" again
  // recovers the register. Used as the seed for "56789", it gives the same result as one pass over
  // all nine digits.
  EXPECT_EQ(CRC32KeyGenerator::Compute(~CRC32KeyGenerator::Compute(head), tail), 0xCBF43926u);

  const Bytes data = BytesOf("an asset bundle of a few dozen bytes, split anywhere");
  CRC32KeyGenerator whole;
  whole.HashCore(data, 0, data.size());
  const auto expected = whole.HashFinal();
  // Splitting at 0 or at the full size makes one of the two pieces empty, and an empty piece must
  // leave the register as it was.
  for (const std::size_t split : {std::size_t{0}, std::size_t{1}, data.size() / 2, data.size()}) {
    SCOPED_TRACE(split);
    CRC32KeyGenerator parts;
    parts.HashCore(data, 0, split);
    parts.HashCore(data, split, data.size() - split);
    EXPECT_EQ(parts.HashFinal(), expected);
    // Hash still returns the result after HashFinal has been called, so a caller may read it
    // later.
    EXPECT_EQ(parts.Hash(), expected);
  }
  const std::uint32_t crc = CRC32KeyGenerator::Compute(data);
  // The shifts by 24, 16, 8 and 0 fix the byte order, so a CRC of 0xCBF43926 comes out as CB F4 39
  // 26 on any host.
  EXPECT_EQ(expected, (std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(crc >> 24),
                                                   static_cast<std::uint8_t>(crc >> 16),
                                                   static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)}))
      << "most significant byte first";

  // Initialize starts over; a non-default seed is where the register starts.
  whole.Initialize();
  // This object has already been finished with other data. It can reach the known check value only
  // if Initialize discarded that state.
  whole.HashCore(check, 0, check.size());
  EXPECT_EQ(whole.HashFinal(), (std::array<std::uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
  CRC32KeyGenerator castagnoli(0x82F63B78u, 0xFFFFFFFFu);
  castagnoli.HashCore(check, 0, check.size());
  EXPECT_EQ(castagnoli.HashFinal(), (std::array<std::uint8_t, 4>{0xE3, 0x06, 0x92, 0x83}));
  EXPECT_EQ(castagnoli.HashSize(), 32);

  EXPECT_EQ(CRC32KeyGenerator::InitializeTable(CRC32KeyGenerator::DefaultPolynomial),
            CRC32KeyGenerator::InitializeTable(CRC32KeyGenerator::DefaultPolynomial))
      << "the default table is shared";
  // Entry 1 is checked because entry 0 is zero for any polynomial and would prove nothing.
  EXPECT_EQ((*CRC32KeyGenerator::InitializeTable(CRC32KeyGenerator::DefaultPolynomial))[1], 0x77073096u);
  // The returned handles are compared by identity, not by contents: two calls with this polynomial
  // ask for equal tables and still get different objects.
  EXPECT_NE(CRC32KeyGenerator::InitializeTable(0x82F63B78u), CRC32KeyGenerator::InitializeTable(0x82F63B78u));

  CRC32KeyGenerator outside;
  // The buffer holds 9 bytes. Offset 5 with length 5 would end at 10, and offset 10 already lies
  // past the end, so it is refused even with length 0.
  EXPECT_THROW(outside.HashCore(check, 5, 5), std::out_of_range);
  EXPECT_THROW(outside.HashCore(check, 10, 0), std::out_of_range);
}

TEST(DigestHelpersTest, HexTextReadsAsNumbersAndAnythingElseFails) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> asInt;
    std::optional<std::uint32_t> asUint;
  };
  // Length alone cannot decide overflow: "000000001" and "100000000" both have nine digits, but
  // the first is 1 and the second is 2^32. The signed form takes the same 32 bits as the unsigned
  // one, so FFFFFFFF reads as -1.
  const Case cases[] = {
      {"0", 0, 0u},
      {"7fffffff", 0x7FFFFFFF, 0x7FFFFFFFu},
      {"FFFFFFFF", -1, 0xFFFFFFFFu},
      {"cbf43926", static_cast<std::int32_t>(0xCBF43926u), 0xCBF43926u},
      {" \t1a\r\n", 0x1A, 0x1Au},
      {"000000001", 1, 1u},  // leading zeros do not count
      {"100000000", std::nullopt, std::nullopt},  // too large
      {"", std::nullopt, std::nullopt},
      {"  ", std::nullopt, std::nullopt},
      {"0x1a", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"1 a", std::nullopt, std::nullopt},
      {"12g", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(StringHelper::HexStringToDecInt(c.text), c.asInt);
    EXPECT_EQ(StringHelper::HexStringToDecUint32(c.text), c.asUint);
  }

  // The digits are the bit pattern of a 32-bit float, not a number to convert. In 3f800000 the
  // sign is 0, the exponent field is 127 and the fraction is 0, which makes 1.0.
  EXPECT_EQ(StringHelper::HexStringToDecFloat("3f800000"), 1.0f);
  EXPECT_EQ(StringHelper::HexStringToDecFloat("C0490FDB"), -3.14159274f);
  // An exponent field of all ones with a zero fraction is infinity. It counts as a value, so it
  // must not be reported as a failed parse.
  const auto infinity = StringHelper::HexStringToDecFloat("7f800000");
  ASSERT_TRUE(infinity);
  EXPECT_EQ(*infinity, std::numeric_limits<float>::infinity());
  EXPECT_EQ(StringHelper::HexStringToDecFloat(" 3f800000"), std::nullopt) << "no white space";
  EXPECT_EQ(StringHelper::HexStringToDecFloat("3f80000z"), std::nullopt);

  EXPECT_TRUE(StringHelper::IsSame("UI_Main", "UI_Main", false));
  EXPECT_FALSE(StringHelper::IsSame("UI_Main", "ui_main", false));
  EXPECT_TRUE(StringHelper::IsSame("UI_Main", "ui_main", true));
  // One text is a prefix of the other, so a comparison that stopped at the shorter length would
  // wrongly call them the same.
  EXPECT_FALSE(StringHelper::IsSame("ui_main", "ui_main2", true));
}

}  // namespace
}  // namespace zarvo::vrell::Data
