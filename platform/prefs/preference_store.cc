/*
 * Maps typed gets and sets onto a single SQLite table with one row per key. Reads of values go
 * through Find, which matches key and type together, and turn a missing row into the caller's
 * default. Writes go through Upsert, which returns a statement with key and type bound; the setter
 * then binds the value as ?3 and runs it.
 */
#include "platform/prefs/preference_store.h"

#include <cmath>
#include <limits>

namespace prefs {
namespace {

// `value` has no declared type, so SQLite keeps each value in the storage class it was bound
// with; `type` says which of the three the key holds.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& path, std::string& error) {
  auto db = SqliteDatabase::Open(path, kSchema, error);
  if (!db) return nullptr;
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(*db)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(SqliteDatabase::OpenInMemory(kSchema)));
}

// The returned statement has already stepped to its row, so callers read column 0 without calling
// NextRow. A key holding the Int 5 is stored with type 0; asked for as String it is looked up with
// type 2, finds no row and gives the default.
std::optional<SqliteStatement> PreferenceStore::Find(std::string_view key, Type type) const {
  auto query = db_.Prepare("SELECT value FROM preferences WHERE key = ?1 AND type = ?2");
  query.BindText(1, key).BindInt(2, static_cast<std::int64_t>(type));
  if (!query.NextRow()) return std::nullopt;
  return query;
}

// ?3 is left unbound for the caller. Updating type along with value keeps the row consistent:
// after SetInt and then SetString on one key, type is 2 and GetInt gives its default.
SqliteStatement PreferenceStore::Upsert(std::string_view key, Type type) const {
  auto statement = db_.Prepare(
      "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  statement.BindText(1, key).BindInt(2, static_cast<std::int64_t>(type));
  return statement;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t default_value) const {
  auto row = Find(key, Type::Int);
  return row ? static_cast<std::int32_t>(row->ColumnInt(0)) : default_value;
}

float PreferenceStore::GetFloat(std::string_view key, float default_value) const {
  auto row = Find(key, Type::Float);
  if (!row) return default_value;
  // SQLite stores a NaN as NULL.
  return row->ColumnIsNull(0) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row->ColumnDouble(0));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  auto row = Find(key, Type::String);
  return row ? row->ColumnText(0) : std::string(default_value);
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  return Upsert(key, Type::Int).BindInt(3, value).Run();
}

// Widening a float to double is exact, so GetFloat narrows back to the same number.
bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Upsert(key, Type::Float).BindDouble(3, value).Run();
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Upsert(key, Type::String).BindText(3, value).Run();
}

// Ignores the type, so true here does not mean that a given getter finds a value.
bool PreferenceStore::HasKey(std::string_view key) const {
  auto query = db_.Prepare("SELECT 1 FROM preferences WHERE key = ?1");
  query.BindText(1, key);
  return query.NextRow();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  auto statement = db_.Prepare("DELETE FROM preferences WHERE key = ?1");
  statement.BindText(1, key);
  return statement.Run();
}

bool PreferenceStore::DeleteAll() { return db_.Prepare("DELETE FROM preferences").Run(); }

}  // namespace prefs
