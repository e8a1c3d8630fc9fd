/*
 * Checks that ProtectedStore returns its secrets only when the database row, the name it is stored
 * under and the separate key file all still belong together. Tests write through the store, then
 * read or alter the sealed rows through a plain SQLite connection, and open the store again to see
 * what it accepts. A row that fails to open reads as absent, while an unacceptable key file makes
 * the whole open fail with a message. The final test covers the static ProtectedPrefs functions
 * and their shared current store.
 */
#include "platform/prefs/protected_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <vector>

#include "platform/prefs/protected_prefs.h"
#include "tests/platform/prefs/temp_folder.h"

namespace prefs {
namespace {

class ProtectedStoreTest : public testing::Test {
 protected:
  std::unique_ptr<ProtectedStore> OpenStore() {
    std::string error;
    auto store = ProtectedStore::Open(database_, key_file_, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  // Expects the open to fail and hands back its message, so a test can tell which check refused
  // the key file.
  std::string OpenError() {
    std::string error;
    EXPECT_EQ(ProtectedStore::Open(database_, key_file_, error), nullptr);
    return error;
  }

  // Direct access to the stored rows, as someone with the file would have.
  std::vector<unsigned char> RawValue(const std::string& key) {
    // Stays empty when there is no such row, so callers that rely on a value must check for that.
    std::vector<unsigned char> bytes;
    WithDatabase([&](sqlite3* db) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, "SELECT sealed FROM secrets WHERE key = ?1", -1, &statement, nullptr);
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
        // The blob pointer belongs to the statement and is invalid once it is finalized, so the
        // bytes are copied out first.
        bytes.assign(data, data + sqlite3_column_bytes(statement, 0));
      }
      sqlite3_finalize(statement);
    });
    return bytes;
  }

  // Bypasses sealing and replaces an existing row, which lets a test plant bytes that the store
  // itself would not have produced.
  void WriteRawValue(const std::string& key, const std::vector<unsigned char>& bytes) {
    WithDatabase([&](sqlite3* db) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO secrets(key, sealed) VALUES(?1, ?2)", -1, &statement, nullptr);
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
      sqlite3_finalize(statement);
    });
  }

  // ASSERT leaves only this function when the open fails. The body is then skipped and the caller
  // carries on with a recorded failure.
  template <typename Body>
  void WithDatabase(Body body) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database_.c_str(), &db), SQLITE_OK);
    body(db);
    sqlite3_close(db);
  }

  static mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    // Drops the file type bits, so the result compares directly with an octal mode such as 0600.
    return info.st_mode & 0777;
  }

  TempFolder folder_;
  std::filesystem::path database_ = folder_ / "protected.db";
  std::filesystem::path key_file_ = folder_ / "install.key";
};

TEST_F(ProtectedStoreTest, ValuesRoundTripAcrossReopen) {
  {
    auto store = OpenStore();
    EXPECT_FALSE(store->Has("KEY_Session"));
    EXPECT_EQ(store->Get("KEY_Session"), std::nullopt);
    ASSERT_TRUE(store->Set("KEY_Session", "12345"));
    ASSERT_TRUE(store->Set("KEY_Session_access_token", "first"));
    ASSERT_TRUE(store->Set("KEY_Session_access_token", "second"));
    // An empty secret is a real value: after reopening it must read as "" with Has true, unlike a
    // key that was never set.
    ASSERT_TRUE(store->Set("Key_PW", ""));
    ASSERT_TRUE(store->Set("gone", "x"));
    ASSERT_TRUE(store->Delete("gone"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->Get("KEY_Session"), "12345");
  EXPECT_EQ(store->Get("KEY_Session_access_token"), "second");
  EXPECT_EQ(store->Get("Key_PW"), "");
  EXPECT_TRUE(store->Has("Key_PW"));
  EXPECT_FALSE(store->Has("gone"));
}

TEST_F(ProtectedStoreTest, ForgettingEverySecretLastsAndTheStoreStaysUsable) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store->Set("KEY_Session", "12345"));
    ASSERT_TRUE(store->Set("Key_PW", "pw"));
    // Deleting everything removes the values but must leave the store able to seal and, after a
    // reopen, to unseal new ones.
    ASSERT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->Has("KEY_Session"));
    ASSERT_TRUE(store->Set("KEY_Session", "777"));
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->Has("Key_PW"));
  EXPECT_EQ(store->Get("KEY_Session"), "777") << "sealed under the same install key";
}

TEST_F(ProtectedStoreTest, KeyFileAndDatabaseAreOwnerOnly) {
  // The returned store is a temporary and closes at the end of this statement; only the files it
  // created are examined.
  OpenStore();
  EXPECT_EQ(Mode(key_file_), 0600u);
  EXPECT_EQ(Mode(database_), 0600u);
  EXPECT_EQ(std::filesystem::file_size(key_file_), 32u);
}

TEST_F(ProtectedStoreTest, DiskHoldsNoPlainValueAndEachSealIsFresh) {
  const std::string secret = "refresh-token-9f8e7d6c5b4a";
  {
    auto store = OpenStore();
    store->Set("KEY_Session_refresh_access_token", secret);
    store->Set("copy", secret);
  }
  // Scans each file in the folder, not just the database, so a plain copy in the key file or in a
  // side file would be found too. The store is closed by then.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    EXPECT_EQ(ReadFile(entry.path()).find(secret), std::string::npos) << entry.path();
  }
  // Equal texts must give different stored bytes. Two missing rows would also fail here, as two
  // empty vectors are equal.
  EXPECT_NE(RawValue("KEY_Session_refresh_access_token"), RawValue("copy")) << "same text, same seal";
}

TEST_F(ProtectedStoreTest, TamperedValueReadsAsAbsent) {
  OpenStore()->Set("Key_PW", "hunter2-password");
  const std::vector<unsigned char> sealed = RawValue("Key_PW");
  // Guards the indexing and the size() - 1 below against a missing row.
  ASSERT_FALSE(sealed.empty());
  // Format byte, nonce, ciphertext, tag.
  for (std::size_t position : {std::size_t{0}, std::size_t{5}, std::size_t{20}, sealed.size() - 1}) {
    std::vector<unsigned char> tampered = sealed;
    // Flips a single bit in a new copy of the good bytes, so damage does not add up from one pass
    // to the next.
    tampered[position] ^= 0x01;
    WriteRawValue("Key_PW", tampered);
    EXPECT_EQ(OpenStore()->Get("Key_PW"), std::nullopt) << "byte " << position;
  }
  // One value lacks just its last byte; the other has three bytes, too few to hold even the offset
  // 5 counted as nonce above. Has must be false as well, so a row's existence is not enough.
  for (std::vector<unsigned char> cut : {std::vector<unsigned char>(sealed.begin(), sealed.end() - 1),
                                         std::vector<unsigned char>(sealed.begin(), sealed.begin() + 3)}) {
    WriteRawValue("Key_PW", cut);
    EXPECT_FALSE(OpenStore()->Has("Key_PW")) << cut.size() << " bytes";
  }
  // Putting the original bytes back makes the value readable again, which shows that the earlier
  // misses came from the changes and not from writing rows directly.
  WriteRawValue("Key_PW", sealed);
  EXPECT_EQ(OpenStore()->Get("Key_PW"), "hunter2-password");
}

TEST_F(ProtectedStoreTest, ValueMovedUnderAnotherKeyReadsAsAbsent) {
  OpenStore()->Set("KEY_Session_access_token", "access");
  // The bytes are an intact seal under the same install key; only the name differs. The seal must
  // therefore depend on the name, or one token could stand in for another.
  WriteRawValue("KEY_Session_refresh_access_token", RawValue("KEY_Session_access_token"));
  auto store = OpenStore();
  EXPECT_EQ(store->Get("KEY_Session_refresh_access_token"), std::nullopt);
  EXPECT_EQ(store->Get("KEY_Session_access_token"), "access");
}

TEST_F(ProtectedStoreTest, ValuesSealedUnderALostKeyReadAsAbsent) {
  OpenStore()->Set("KEY_Session", "12345");
  std::filesystem::remove(key_file_);
  // Opening without a key file succeeds with a new key. The old row remains but cannot be
  // unsealed, and setting the same name again replaces it.
  auto store = OpenStore();
  EXPECT_EQ(store->Get("KEY_Session"), std::nullopt);
  store->Set("KEY_Session", "678");
  EXPECT_EQ(store->Get("KEY_Session"), "678");
}

TEST_F(ProtectedStoreTest, RefusesAKeyFileOthersCanReachAndKeepsIt) {
  OpenStore()->Set("KEY_Session", "12345");
  const std::string key = ReadFile(key_file_);
  for (auto permissions :
       {std::filesystem::perms::group_read, std::filesystem::perms::others_read, std::filesystem::perms::group_write}) {
    // The call replaces the whole mode, so each pass has exactly one bit too many: 0640, then
    // 0604, then 0620.
    std::filesystem::permissions(
        key_file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | permissions);
    EXPECT_NE(OpenError().find("0600"), std::string::npos);
    EXPECT_EQ(ReadFile(key_file_), key);
  }
  std::filesystem::permissions(key_file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The same value opens again once the mode is back to 0600, so the refusals changed neither the
  // key nor the data.
  EXPECT_EQ(OpenStore()->Get("KEY_Session"), "12345");
}

TEST_F(ProtectedStoreTest, RefusesADamagedOrLinkedKeyFile) {
  OpenStore();
  const auto real_key = folder_ / "real.key";
  std::filesystem::rename(key_file_, real_key);
  // The link points to the genuine key, whose mode the rename kept, so the link itself is the only
  // reason left to refuse.
  std::filesystem::create_symlink(real_key, key_file_);
  EXPECT_NE(OpenError().find("symbolic link"), std::string::npos);

  // Removes the link and not its target. Without this step the write below would follow the link
  // into the real key.
  std::filesystem::remove(key_file_);
  WriteFile(key_file_, "short");
  // Sets an acceptable mode so that the refusal comes from the content: five bytes where a key
  // file has 32.
  std::filesystem::permissions(key_file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_NE(OpenError().find("damaged"), std::string::npos);
  EXPECT_EQ(ReadFile(key_file_), "short");
}

TEST(ProtectedPrefsTest, FacadeUsesTheOpenedStore) {
  TempFolder folder;
  ProtectedPrefs::OpenInMemory();
  ProtectedPrefs::Set("Key_login", "{\"pw\":\"x\"}");
  EXPECT_EQ(ProtectedPrefs::Get("Key_login"), "{\"pw\":\"x\"}");

  std::string error;
  ASSERT_TRUE(ProtectedPrefs::Open(folder / "protected.db", folder / "install.key", error)) << error;
  // Values do not move between stores: what was set in memory is not visible in the opened file,
  // and the other way round below.
  EXPECT_FALSE(ProtectedPrefs::Has("Key_login"));
  ProtectedPrefs::Set("Key_login", "stored");
  ProtectedPrefs::OpenInMemory();
  EXPECT_FALSE(ProtectedPrefs::Has("Key_login"));
  ASSERT_TRUE(ProtectedPrefs::Open(folder / "protected.db", folder / "install.key", error)) << error;
  EXPECT_EQ(ProtectedPrefs::Get("Key_login"), "stored");
  EXPECT_TRUE(ProtectedPrefs::Delete("Key_login"));
  EXPECT_FALSE(ProtectedPrefs::Has("Key_login"));
  // Leaves the shared store in memory, so it no longer uses files in the folder when that goes out
  // of scope.
  ProtectedPrefs::OpenInMemory();
}

}  // namespace
}  // namespace prefs
