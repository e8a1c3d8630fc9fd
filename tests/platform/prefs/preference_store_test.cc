/*
 * Checks that PreferenceStore keeps typed values across reopening, falls back to defaults,
 * deletes, refuses foreign files and survives a writer killed in mid-work. Tests that need
 * persistence close the store and open the same path again, so what they read has come from disk.
 * The last test drives the static PlayerPrefs functions, which share one current store that each
 * successful open replaces.
 */
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "platform/prefs/player_prefs.h"
#include "tests/platform/prefs/temp_folder.h"

namespace prefs {
namespace {

// The path is initialised from the folder, so the folder must stay declared first. GoogleTest
// builds a new fixture for each test, so no test sees another's file.
class PreferenceStoreTest : public testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> OpenStore() {
    std::string error;
    auto store = PreferenceStore::Open(path_, error);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  TempFolder folder_;
  std::filesystem::path path_ = folder_ / "prefs.db";
};

TEST_F(PreferenceStoreTest, ValuesRoundTripAcrossReopen) {
  const std::string tricky_key = "'; DROP TABLE preferences; --";
  // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
  // would end at "a".
  const std::string with_nul("a\0b", 3);
  {
    auto store = OpenStore();
    ASSERT_TRUE(store->SetInt("min", std::numeric_limits<std::int32_t>::min()));
    ASSERT_TRUE(store->SetInt("max", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(store->SetFloat("float", 0.1f));
    ASSERT_TRUE(store->SetFloat("infinity", -std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    // Escaped UTF-8 followed by a space. The space also ends the last hex escape, which would
    // otherwise swallow a following hex digit.
    ASSERT_TRUE(store->SetString("text", "\xEC\x95\x88\xEB\x85\x95 hello"));
    ASSERT_TRUE(store->SetString("empty", ""));
    ASSERT_TRUE(store->SetString("nul", with_nul));
    ASSERT_TRUE(store->SetString(tricky_key, "kept"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_EQ(store->GetFloat("infinity"), -std::numeric_limits<float>::infinity());
  // NaN compares unequal to itself, hence isnan. The default of 1.0f tells a stored NaN from a
  // missing key.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  EXPECT_EQ(store->GetString("text"), "\xEC\x95\x88\xEB\x85\x95 hello");
  // A default that differs from the stored value shows that an empty string counts as present.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("nul"), with_nul);
  EXPECT_EQ(store->GetString(tricky_key), "kept");
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max()) << "the table survived the key";
}

TEST_F(PreferenceStoreTest, MissingKeyAndOtherTypeGiveTheDefault) {
  auto store = PreferenceStore::OpenInMemory();
  EXPECT_FALSE(store->HasKey("k"));
  EXPECT_EQ(store->GetInt("k"), 0);
  EXPECT_EQ(store->GetInt("k", 7), 7);
  EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("k"), "");

  store->SetInt("k", 5);
  // A number is not converted between types: the stored integer 5 gives the default 1.5, not 5.0.
  // Likewise the text "5" further down is not parsed as an integer.
  EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("k", "d"), "d");

  // A key holds one value: writing another type replaces it.
  store->SetString("k", "5");
  EXPECT_EQ(store->GetInt("k", 7), 7);
  EXPECT_EQ(store->GetString("k"), "5");
  store->SetFloat("k", 2.5f);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  EXPECT_EQ(store->GetFloat("k"), 2.5f);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  auto store = OpenStore();
  store->SetInt("a", 1);
  store->SetString("b", "two");
  store->SetFloat("c", 3.0f);

  EXPECT_TRUE(store->DeleteKey("a"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(store->DeleteKey("absent"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));

  EXPECT_TRUE(store->DeleteAll());
  // Closes the old store first; assignment alone would open the new one while the old one was
  // still open.
  store.reset();
  store = OpenStore();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
}

TEST_F(PreferenceStoreTest, RefusesAFileThatIsNotAStoreAndLeavesItAlone) {
  const std::string garbage(4096, 'x');
  WriteFile(path_, garbage);
  std::string error;
  EXPECT_EQ(PreferenceStore::Open(path_, error), nullptr);
  EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path_), garbage);
}

// Each round starts a child that rewrites a large text and then a counter as fast as it can,
// kills it at some point and checks that the text is one whole written value, the one of the
// counter or the one after it.
TEST_F(PreferenceStoreTest, KilledWriterLeavesAWholeOldOrNewValue) {
  // The number in front identifies the write and the repeated letter changes with it: value(2) is
  // "2:" and 20000 times 'c', value(3) the same length in 'd'. A mixture of two neighbouring
  // writes therefore matches neither.
  const auto value = [](std::int32_t n) {
    return std::to_string(n) + ":" + std::string(20000, static_cast<char>('a' + n % 26));
  };
  for (int round = 0; round < 6; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never returns to the test. It leaves through _exit, so it does not run the exit
    // handlers or flush the stdio buffers it inherited from the parent.
    if (child == 0) {
      close(ready[0]);
      std::string error;
      auto store = PreferenceStore::Open(path_, error);
      if (!store) _exit(2);
      for (std::int32_t n = 1;; ++n) {
        if (!store->SetString("text", value(n)) || !store->SetInt("count", n)) _exit(3);
        // Reports only after two full text and counter pairs, which is why the parent can demand a
        // count of at least 2, even in later rounds where the file already holds values.
        if (n == 2 && write(ready[1], "x", 1) != 1) _exit(4);
      }
    }
    // The parent must drop its copy of the write end. Otherwise, if the child died early, read
    // would block instead of returning 0.
    close(ready[1]);
    char signal_byte = 0;
    const bool started = read(ready[0], &signal_byte, 1) == 1;
    close(ready[0]);
    // The delay grows from 1 ms in round 0 to 19.5 ms in round 5, so the kill lands at different
    // points of the write loop.
    if (started) usleep(static_cast<useconds_t>(1000 + round * 3700));
    kill(child, SIGKILL);
    int status = 0;
    // The child is reaped before the start is checked, so a failed start leaves no process behind.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "writer failed to start";
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with " << status;

    auto store = OpenStore();
    const std::int32_t count = store->GetInt("count", -1);
    const std::string text = store->GetString("text");
    ASSERT_GE(count, 2);
    const std::int32_t written = std::stoi(text.substr(0, text.find(':')));
    EXPECT_EQ(text, value(written)) << "round " << round;
    // The text is written before the counter, so a kill between the two leaves the text one ahead,
    // such as text 41 with count 40. Swapping the writes in the child would break this check.
    EXPECT_TRUE(written == count || written == count + 1) << written << " vs " << count;
  }
}

TEST(PlayerPrefsTest, FacadeUsesTheOpenedStore) {
  TempFolder folder;
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("PlayerPrefs_Sound_BGM", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefs_Sound_BGM", 1), 0);

  std::string error;
  ASSERT_TRUE(PlayerPrefs::Open(folder / "prefs.db", error)) << error;
  // Opening a file replaces the in-memory store and carries none of its values over.
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefs_Sound_BGM"));
  PlayerPrefs::SetString("Key_ID", "01012345678");
  PlayerPrefs::Save();

  WriteFile(folder / "bad.db", "not a database at all, just some bytes");
  EXPECT_FALSE(PlayerPrefs::Open(folder / "bad.db", error));
  EXPECT_EQ(PlayerPrefs::GetString("Key_ID"), "01012345678") << "a failed open keeps the current store";

  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("Key_ID"));
  ASSERT_TRUE(PlayerPrefs::Open(folder / "prefs.db", error)) << error;
  EXPECT_EQ(PlayerPrefs::GetString("Key_ID"), "01012345678");
  // Switches the shared store away from the file before the temporary folder goes out of scope.
  PlayerPrefs::OpenInMemory();
}

}  // namespace
}  // namespace prefs
