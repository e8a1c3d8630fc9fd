#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace prefs {

// One prepared statement; values are only ever bound, never spliced into SQL.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3_stmt* statement, int prepare_result);

  SqliteStatement& BindInt(int index, std::int64_t value);
  SqliteStatement& BindDouble(int index, double value);
  SqliteStatement& BindText(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::span<const unsigned char> bytes);

  // Steps to the next row; false at the end and on failure.
  bool NextRow();
  // Runs a statement that returns no rows; true when it completed.
  bool Run();

  bool ColumnIsNull(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;
  std::vector<unsigned char> ColumnBlob(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  int Step();

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int prepare_result_;
};

// A connection to one database file, set up so that a commit is on disk before it returns:
// a process killed at any point leaves either the old or the new value.
class SqliteDatabase {
 public:
  // Opens or creates the file and runs `schema`; on failure returns nothing and says why.
  static std::optional<SqliteDatabase> Open(const std::filesystem::path& path, std::string_view schema,
                                            std::string& error);
  static SqliteDatabase OpenInMemory(std::string_view schema);

  SqliteStatement Prepare(std::string_view sql) const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  static std::optional<SqliteDatabase> OpenUri(const std::string& name, int flags, std::string_view schema,
                                               std::string& error);
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}

  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace prefs
