/*
 * Wraps SQLite handles so that connections and statements close themselves, and turns result codes
 * into booleans, optionals and error strings. Both ways of opening go through one helper that
 * configures the connection and runs the schema. A statement is then prepared, given its values,
 * stepped, and read column by column while a row is current. A failed prepare is not reported at
 * once: its code travels inside the statement and comes out as false on the first step.
 */
#include "platform/prefs/sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace prefs {

SqliteStatement::SqliteStatement(sqlite3_stmt* statement, int prepare_result)
    : statement_(statement), prepare_result_(prepare_result) {}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Parameters count from 1, columns from 0. Bind before the first step: SQLite refuses new values
// while a statement is mid-run.
SqliteStatement& SqliteStatement::BindInt(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), index, value);
  return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(statement_.get(), index, value);
  return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's buffer may go away before the
  // step.
  sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::span<const unsigned char> bytes) {
  sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  return *this;
}

int SqliteStatement::Step() {
  // SQL that is empty or only a comment prepares without error yet gives no statement;
  // SQLITE_MISUSE keeps that from passing as a row or as completion.
  if (!statement_) return prepare_result_ == SQLITE_OK ? SQLITE_MISUSE : prepare_result_;
  return sqlite3_step(statement_.get());
}

bool SqliteStatement::NextRow() { return Step() == SQLITE_ROW; }

bool SqliteStatement::Run() { return Step() == SQLITE_DONE; }

bool SqliteStatement::ColumnIsNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement_.get(), column);
  // Asked after the text, since fetching it may convert the value and change its byte count. The
  // size also keeps embedded zero bytes.
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

std::vector<unsigned char> SqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_.get(), column));
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return bytes ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

// The v2 close waits for statements still open, so a statement may outlive its database object.
void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::optional<SqliteDatabase> SqliteDatabase::OpenUri(const std::string& name, int flags, std::string_view schema,
                                                      std::string& error) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // Takes ownership before the check, because a failed open can still hand back a handle that must
  // be closed.
  SqliteDatabase db(raw);
  if (opened != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    return std::nullopt;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, 2000);
  // FULL syncs the journal before the commit is reported, so a commit is atomic even if the
  // process dies or the device loses power right after.
  const std::string setup = "PRAGMA synchronous=FULL;" + std::string(schema);
  char* message = nullptr;
  // The schema runs at every open, so it must accept tables that already exist.
  if (sqlite3_exec(raw, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : sqlite3_errmsg(raw);
    sqlite3_free(message);
    return std::nullopt;
  }
  return db;
}

std::optional<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path, std::string_view schema,
                                                   std::string& error) {
  std::string reason;
  auto db = OpenUri(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, schema, reason);
  if (!db) error = path.string() + ": " + reason;
  return db;
}

SqliteDatabase SqliteDatabase::OpenInMemory(std::string_view schema) {
  std::string error;
  auto db = OpenUri(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, schema, error);
  // Only a lack of memory gets here; there is no file to blame.
  if (!db) throw std::runtime_error("in-memory database: " + error);
  return std::move(*db);
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) const {
  sqlite3_stmt* statement = nullptr;
  // Compiles only the first statement in `sql`.
  const int result = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  return SqliteStatement(statement, result);
}

}  // namespace prefs
