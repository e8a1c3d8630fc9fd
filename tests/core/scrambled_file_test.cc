/*
 * Checks the binary files that FileWriter stores and FileReader reads back, where the head of the
 * file is combined with a key by XOR and the rest is plain. Values must be read in the order they
 * were written, since the bytes carry no types or names. Failures arrive as empty results, with a
 * message where a file is opened, and not as exceptions.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "src/core/file_reader.h"
#include "src/core/file_writer.h"

namespace zarvo::vrell::Util {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ScrambledFileTest : public ::testing::Test {
 protected:
  ~ScrambledFileTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Path(const char* name) {
    // Made on first use, so a test that asks for no path leaves nothing on disk.
    std::filesystem::create_directories(folder_);
    return folder_ / name;
  }

  // Reads the stored bytes as they are, without undoing the XOR, so they can be compared with the
  // writer's buffer.
  static Bytes Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  static FileWriter Sample() {
    FileWriter writer;
    writer.bw().Write(std::int32_t{7});
    writer.bw().Write(std::int64_t{-2});
    writer.bw().Write(std::string_view("안녕 hello"));
    writer.bw().Write(std::string(200, 'x'));  // a two-byte length
    return writer;
  }

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("vrell_scrambled_" + std::to_string(::getpid()));
};

TEST_F(ScrambledFileTest, ScrambledFilesReadBackAndDifferOnlyInTheirHead) {
  const FileWriter writer = Sample();
  std::string error;
  ASSERT_TRUE(writer.WriteFile(Path("data.bytes"), error)) << error;

  std::optional<FileReader> reader = FileReader::Open(Path("data.bytes"), error);
  ASSERT_TRUE(reader) << error;
  BinaryReader& br = reader->br();
  EXPECT_EQ(br.ReadInt32(), 7);
  EXPECT_EQ(br.ReadInt64(), -2);
  EXPECT_EQ(br.ReadString(), "안녕 hello");
  EXPECT_EQ(br.ReadString(), std::string(200, 'x'));
  EXPECT_EQ(br.ReadByte(), std::nullopt) << "nothing left";

  const Bytes plain = writer.bw().bytes();
  const Bytes stored = Contents(Path("data.bytes"));
  ASSERT_EQ(stored.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // Compares two truths: a byte inside the key's length must differ, and a byte from there on
    // must be equal.
    EXPECT_EQ(stored[i] != plain[i], i < FileBase::key().size()) << "byte " << i;
  }

  ASSERT_TRUE(writer.WriteFileDirect(Path("plain.bytes"), error)) << error;
  EXPECT_EQ(Contents(Path("plain.bytes")), plain);
}

TEST_F(ScrambledFileTest, ShortBuffersAreScrambledWholeAndFailuresAreResults) {
  Bytes three = {1, 2, 3};
  Bytes scrambled = three;
  // Works in place and stops at the end of the buffer when that is shorter than the key.
  FileBase::setXOR(scrambled, FileBase::key());
  for (std::size_t i = 0; i < three.size(); ++i) EXPECT_NE(scrambled[i], three[i]);
  // The constructor applies the same XOR again, which restores the original bytes.
  FileReader reader(scrambled);
  EXPECT_EQ(reader.br().ReadBytes(3), three);

  std::string error;
  EXPECT_FALSE(FileReader::Open(Path("missing.bytes"), error));
  EXPECT_NE(error.find("missing.bytes"), std::string::npos);

  // A text longer than what is left, or a length of more than five bytes, reads nothing.
  BinaryReader truncated(Bytes{5, 'a', 'b'});
  // The length byte says 5 but two bytes follow. The failed read also gives back the length byte,
  // so the position is 0 again.
  EXPECT_EQ(truncated.ReadString(), std::nullopt);
  EXPECT_EQ(truncated.position(), 0u);
  // In 0x80 the top bit says that another length byte follows, so six of them run past the five a
  // length may take.
  BinaryReader endless(Bytes(6, 0x80));
  EXPECT_EQ(endless.ReadString(), std::nullopt);
  EXPECT_EQ(BinaryReader(Bytes{1, 2, 3}).ReadInt32(), std::nullopt);
}

}  // namespace
}  // namespace zarvo::vrell::Util
