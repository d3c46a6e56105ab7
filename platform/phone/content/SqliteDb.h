#pragma once
// One SQLite database file, with failures raised as Android's SQLite exceptions. Calls are serialised
// by the database's own lock, so one object serves every phone thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "phone/JavaValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace phone {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, JavaBytes>;

// The rows a query produced, read into memory (an Android cursor window holding the whole result).
struct CursorData {
  std::vector<std::string> columns;
  std::vector<std::vector<SqlValue>> rows;
};

class SqliteDb {
 public:
  // Opens or creates the file; SQLiteCantOpenDatabaseException when it cannot.
  explicit SqliteDb(const std::filesystem::path& file);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }

  // Runs one or more statements without results.
  void Exec(const std::string& sql);
  CursorData Query(const std::string& sql, const std::vector<SqlValue>& args = {});
  // Runs one statement; the number of rows it changed.
  int Run(const std::string& sql, const std::vector<SqlValue>& args = {});
  // Runs one insert; the new row id.
  std::int64_t Insert(const std::string& sql, const std::vector<SqlValue>& args);

  int UserVersion();
  void SetUserVersion(int version);

  // Runs fn inside one transaction: committed when it returns, rolled back when it throws.
  template <class Fn>
  auto InTransaction(Fn&& fn) {
    std::lock_guard lock(m_Mutex);
    ExecLocked("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        ExecLocked("COMMIT");
      } else {
        auto result = fn();
        ExecLocked("COMMIT");
        return result;
      }
    } catch (...) {
      ExecLocked("ROLLBACK");
      throw;
    }
  }

  // Quotes a name for use as an SQL identifier ("name", inner quotes doubled).
  static std::string QuoteIdentifier(const std::string& name);
  static SqlValue FromJava(const JavaValue& value);

 private:
  void ExecLocked(const std::string& sql);
  [[noreturn]] void Fail(int code, const std::string& sql);
  // A statement of `sql` with its arguments bound, for the caller to finalize.
  sqlite3_stmt* PrepareLocked(const std::string& sql, const std::vector<SqlValue>& args);

  std::filesystem::path m_Path;
  std::recursive_mutex m_Mutex;
  sqlite3* m_Db = nullptr;
};

}  // namespace phone
