/*
 * Encrypts each value before it goes into SQLite and decrypts it on the way out, with a key read
 * from a separate file or made when that file is absent. Open settles the key first and touches
 * the database only once it has one. Set runs Seal and stores the resulting blob; Get fetches the
 * blob and hands it to Unseal, and both reach OpenSSL through RunGcm. The name a value is stored
 * under must be the same at sealing and opening, because it takes part in the tag.
 */
#include "platform/prefs/protected_store.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace prefs {
namespace {

constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS secrets(key TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL) WITHOUT ROWID;";

// Sealed form: format byte, nonce, ciphertext, tag.
constexpr unsigned char kFormat = 1;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// One format byte, 12 of nonce and 16 of tag make 29, so a 5-byte text is sealed into 34 bytes and
// an empty one into 29.
constexpr std::size_t kOverhead = 1 + kNonceSize + kTagSize;

using Key = ProtectedStore::Key;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string Describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

std::string DescribeErrno(const std::filesystem::path& path, std::string_view what) {
  return Describe(path, std::string(what) + ": " + std::strerror(errno));
}

// A write may take only part of the data, so the loop moves on by what was taken; a call
// interrupted by a signal is simply repeated.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// End of file before `size` bytes counts as failure, so a true result means the buffer is full.
bool ReadAll(int fd, unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = read(fd, data, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// The checks go through the open descriptor, not the path, so the file examined is the one read
// even if the path is changed meanwhile.
std::optional<Key> ReadKey(int fd, const std::filesystem::path& path, std::string& error) {
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    error = DescribeErrno(path, "cannot inspect key file");
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    error = Describe(path, "key file is not a regular file owned by this user; refusing to use it");
    return std::nullopt;
  }
  // Mode 0640 leaves 0040 under this mask and is refused; 0600 leaves 0.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    error = Describe(path, "key file is accessible by group or others; refusing to use it (expected mode 0600)");
    return std::nullopt;
  }
  Key key{};
  if (info.st_size != static_cast<off_t>(key.size()) || !ReadAll(fd, key.data(), key.size())) {
    OPENSSL_cleanse(key.data(), key.size());
    error = Describe(path, "key file is damaged");
    return std::nullopt;
  }
  return key;
}

// Writes a new key beside the final name and links it into place, so the key file is either
// absent or whole; losing a race to another process means using its key.
std::optional<Key> CreateKey(const std::filesystem::path& path, std::string& error) {
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    error = Describe(path, "no random source for a new key");
    return std::nullopt;
  }
  const std::filesystem::path temporary = path.string() + ".tmp-" + std::to_string(getpid());
  // A leftover from an earlier process with the same id would make O_EXCL fail below.
  unlink(temporary.c_str());
  bool written = false;
  int failure = 0;
  {
    FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The umask can take bits away from the mode given to open, so fchmod sets it exactly. The
    // fsync comes before the link so that the final name does not appear ahead of the data.
    written = fd.get() >= 0 && fchmod(fd.get(), S_IRUSR | S_IWUSR) == 0 && WriteAll(fd.get(), key.data(), key.size()) &&
              fsync(fd.get()) == 0;
    // Taken before the descriptor's destructor runs, since its close may change errno.
    failure = errno;
  }
  // link fails with EEXIST when the name is taken, where rename would replace the other process's
  // key.
  const bool linked = written && link(temporary.c_str(), path.c_str()) == 0;
  if (written && !linked) failure = errno;
  unlink(temporary.c_str());
  if (!linked) {
    OPENSSL_cleanse(key.data(), key.size());
    // `error` is left untouched, which is how the caller tells a lost race from a failure.
    if (written && failure == EEXIST) return std::nullopt;  // Another process made it first.
    errno = failure;
    error = DescribeErrno(path, "cannot create key file");
    return std::nullopt;
  }
  FileDescriptor folder(
      open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Makes the new directory entry durable; the key is used even if this fails.
  if (folder.get() >= 0) fsync(folder.get());
  return key;
}

// The second attempt serves a lost race: the first open finds no file, CreateKey meets another
// process's key, and the next open reads it.
std::optional<Key> LoadOrCreateKey(const std::filesystem::path& path, std::string& error) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() >= 0) return ReadKey(fd.get(), path, error);
    if (errno != ENOENT) {
      error = DescribeErrno(
          path, errno == ELOOP ? "key file is a symbolic link; refusing to use it" : "cannot open key file");
      return std::nullopt;
    }
    if (auto key = CreateKey(path, error)) return key;
    if (!error.empty()) return std::nullopt;
  }
  error = Describe(path, "key file keeps changing while it is opened");
  return std::nullopt;
}

// The database holds only sealed values, but it still gets the key file's permissions.
bool CreateOwnerOnly(const std::filesystem::path& path, std::string& error) {
  FileDescriptor fd(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (fd.get() < 0) {
    error = DescribeErrno(path, "cannot open protected store");
    return false;
  }
  return true;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// AES-256-GCM over `size` bytes of `in` into `out`, with `name` as associated data. Sealing
// writes the tag; opening checks it, so a false result is all a damaged value gives.
bool RunGcm(bool seal, const Key& key, const unsigned char* nonce, std::string_view name, const unsigned char* in,
            std::size_t size, unsigned char* out, unsigned char* tag) {
  // The lengths are cast to int for OpenSSL, so larger ones are refused here.
  if (size > INT_MAX || name.size() > INT_MAX) return false;
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The order matters: associated data goes in with a null output before the text, the expected
  // tag is set before the final step that checks it, and a new tag can be read only after that
  // step. The final step adds no bytes in GCM, so `out` needs room for just `size`.
  return ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce, seal ? 1 : 0) == 1 &&
         (name.empty() ||
          EVP_CipherUpdate(ctx.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1) &&
         (size == 0 || EVP_CipherUpdate(ctx.get(), out, &length, in, static_cast<int>(size)) == 1) &&
         (seal || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
         EVP_CipherFinal_ex(ctx.get(), out + size, &length) == 1 &&
         (!seal || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

// Empty on failure.
std::vector<unsigned char> Seal(const Key& key, std::string_view name, std::string_view text) {
  std::vector<unsigned char> sealed(kOverhead + text.size());
  sealed[0] = kFormat;
  unsigned char* nonce = sealed.data() + 1;
  unsigned char* body = nonce + kNonceSize;
  if (RAND_bytes(nonce, kNonceSize) != 1 ||
      !RunGcm(true, key, nonce, name, Bytes(text), text.size(), body, body + text.size())) {
    return {};
  }
  return sealed;
}

std::optional<std::string> Unseal(const Key& key, std::string_view name, std::vector<unsigned char> sealed) {
  // The size check comes first so that the subtraction below cannot wrap: 29 bytes give an empty
  // text, 28 are refused.
  if (sealed.size() < kOverhead || sealed[0] != kFormat) return std::nullopt;
  const unsigned char* nonce = sealed.data() + 1;
  const std::size_t size = sealed.size() - kOverhead;
  std::string text(size, '\0');
  if (!RunGcm(false, key, nonce, name, nonce + kNonceSize, size, reinterpret_cast<unsigned char*>(text.data()),
              sealed.data() + sealed.size() - kTagSize)) {
    // Unauthenticated bytes are never handed out.
    OPENSSL_cleanse(text.data(), text.size());
    return std::nullopt;
  }
  return text;
}

}  // namespace

ProtectedStore::ProtectedStore(SqliteDatabase db, const Key& key) : db_(std::move(db)), key_(key) {}

ProtectedStore::~ProtectedStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::unique_ptr<ProtectedStore> ProtectedStore::Open(const std::filesystem::path& database,
                                                     const std::filesystem::path& key_file, std::string& error) {
  auto key = LoadOrCreateKey(key_file, error);
  if (!key) return nullptr;
  std::unique_ptr<ProtectedStore> store;
  if (CreateOwnerOnly(database, error)) {
    if (auto db = SqliteDatabase::Open(database, kSchema, error)) {
      store.reset(new ProtectedStore(std::move(*db), *key));
    }
  }
  // A database failure also comes through here, so this copy of the key is wiped either way.
  OPENSSL_cleanse(key->data(), key->size());
  return store;
}

std::unique_ptr<ProtectedStore> ProtectedStore::OpenInMemory() {
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) throw std::runtime_error("no random source for a key");
  std::unique_ptr<ProtectedStore> store(new ProtectedStore(SqliteDatabase::OpenInMemory(kSchema), key));
  OPENSSL_cleanse(key.data(), key.size());
  return store;
}

bool ProtectedStore::Set(std::string_view key, std::string_view text) {
  const std::vector<unsigned char> sealed = Seal(key_, key, text);
  // A successful seal is at least 29 bytes long, so empty can only mean failure, and the stored
  // value is left alone.
  if (sealed.empty()) return false;
  auto statement = db_.Prepare(
      "INSERT INTO secrets(key, sealed) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET sealed = excluded.sealed");
  statement.BindText(1, key).BindBlob(2, sealed);
  return statement.Run();
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) const {
  auto query = db_.Prepare("SELECT sealed FROM secrets WHERE key = ?1");
  query.BindText(1, key);
  if (!query.NextRow()) return std::nullopt;
  return Unseal(key_, key, query.ColumnBlob(0));
}

// Decrypts the value instead of only looking for a row, so it agrees with Get about one that does
// not open, then wipes the text it has no use for.
bool ProtectedStore::Has(std::string_view key) const {
  auto value = Get(key);
  if (!value) return false;
  OPENSSL_cleanse(value->data(), value->size());
  return true;
}

bool ProtectedStore::Delete(std::string_view key) {
  auto statement = db_.Prepare("DELETE FROM secrets WHERE key = ?1");
  statement.BindText(1, key);
  return statement.Run();
}

bool ProtectedStore::DeleteAll() { return db_.Prepare("DELETE FROM secrets").Run(); }

}  // namespace prefs
