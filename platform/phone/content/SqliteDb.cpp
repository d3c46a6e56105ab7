/*
 * Wraps one SQLite connection and turns its result codes into Java exceptions. Query and Run each
 * take the lock, have PrepareLocked compile and bind a statement, step it to the end and finalize
 * it before the lock is released. The mutex is recursive because Insert calls Run, and work inside
 * InTransaction calls Query and Run, on a thread that already holds it. The methods ending in
 * Locked, and Fail, rely on the caller holding that lock.
 */
#include "phone/content/SqliteDb.h"

#include <utility>

#include <sqlite3.h>

#include "phone/JavaException.h"
#include "phone/JavaInstance.h"

namespace phone {

namespace {

// An extended code keeps its primary code in the low byte: 2067, a unique constraint failure,
// masks to 19, which is SQLITE_CONSTRAINT.
const char* CodeName(int code) {
  switch (code & 0xff) {
    case SQLITE_ERROR: return "SQLITE_ERROR";
    case SQLITE_BUSY: return "SQLITE_BUSY";
    case SQLITE_LOCKED: return "SQLITE_LOCKED";
    case SQLITE_READONLY: return "SQLITE_READONLY";
    case SQLITE_IOERR: return "SQLITE_IOERR";
    case SQLITE_CORRUPT: return "SQLITE_CORRUPT";
    case SQLITE_FULL: return "SQLITE_FULL";
    case SQLITE_CANTOPEN: return "SQLITE_CANTOPEN";
    case SQLITE_CONSTRAINT: return "SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH: return "SQLITE_MISMATCH";
    case SQLITE_MISUSE: return "SQLITE_MISUSE";
    case SQLITE_RANGE: return "SQLITE_RANGE";
    case SQLITE_NOTADB: return "SQLITE_NOTADB";
    default: return "SQLITE_ERROR";
  }
}

const char* ExceptionClass(int code) {
  switch (code & 0xff) {
    case SQLITE_CONSTRAINT: return "android.database.sqlite.SQLiteConstraintException";
    case SQLITE_CANTOPEN: return "android.database.sqlite.SQLiteCantOpenDatabaseException";
    case SQLITE_FULL: return "android.database.sqlite.SQLiteFullException";
    case SQLITE_READONLY: return "android.database.sqlite.SQLiteReadOnlyDatabaseException";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "android.database.sqlite.SQLiteDatabaseCorruptException";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "android.database.sqlite.SQLiteDatabaseLockedException";
    case SQLITE_MISMATCH: return "android.database.sqlite.SQLiteDatatypeMismatchException";
    default: return "android.database.sqlite.SQLiteException";
  }
}

// Finalizes its statement on every way out of a scope, exceptions included; a null statement is a
// no-op. It must not be copied, or the same statement would be finalized twice.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file) : m_Path(file) {
  std::error_code ec;
  // The error code is ignored on purpose: if the directory is unusable, the open below fails and
  // reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  int rc = sqlite3_open_v2(file.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. Its message has to be copied
    // before the close, and the close has to happen here because the destructor does not run when
    // a constructor throws.
    std::string message = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
    sqlite3_close(m_Db);
    m_Db = nullptr;
    throw JavaException("android.database.sqlite.SQLiteCantOpenDatabaseException",
                        "Failed to open database '" + file.string() + "': " + message);
  }
  // Waits up to 5000 ms for a lock held by another connection before a call fails with
  // SQLITE_BUSY.
  sqlite3_busy_timeout(m_Db, 5000);
  sqlite3_extended_result_codes(m_Db, 1);
}

// sqlite3_close refuses to close while statements are still open, so each one must be finalized by
// then.
SqliteDb::~SqliteDb() { sqlite3_close(m_Db); }

// The message is that of the connection's latest call, so this has to run under the same lock as
// the failed call and before any other call on m_Db.
void SqliteDb::Fail(int code, const std::string& sql) {
  std::string message = sqlite3_errmsg(m_Db);
  message += " (code " + std::to_string(code) + " " + CodeName(code) + ")";
  if (!sql.empty()) message += ": , while compiling: " + sql;
  throw JavaException(ExceptionClass(code), message);
}

void SqliteDb::ExecLocked(const std::string& sql) {
  char* error = nullptr;
  int rc = sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &error);
  // The separate error text is not needed, since Fail reads the message from the connection;
  // freeing null is harmless.
  sqlite3_free(error);
  if (rc != SQLITE_OK) Fail(sqlite3_extended_errcode(m_Db), sql);
}

void SqliteDb::Exec(const std::string& sql) {
  std::lock_guard lock(m_Mutex);
  ExecLocked(sql);
}

namespace {
void Bind(sqlite3_stmt* stmt, const std::vector<SqlValue>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // SQLite numbers its parameters from 1, so args[0] goes to parameter 1.
    int at = static_cast<int>(i + 1);
    const SqlValue& v = args[i];
    if (std::holds_alternative<std::int64_t>(v)) sqlite3_bind_int64(stmt, at, std::get<std::int64_t>(v));
    else if (std::holds_alternative<double>(v)) sqlite3_bind_double(stmt, at, std::get<double>(v));
    else if (std::holds_alternative<std::string>(v)) {
      const auto& s = std::get<std::string>(v);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend on how long
      // args lives.
      sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    } else if (std::holds_alternative<JavaBytes>(v)) {
      const auto& b = std::get<JavaBytes>(v);
      sqlite3_bind_blob(stmt, at, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    } else
      sqlite3_bind_null(stmt, at);
  }
}
}  // namespace

sqlite3_stmt* SqliteDb::PrepareLocked(const std::string& sql, const std::vector<SqlValue>& args) {
  Statement s;
  int rc = sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &s.stmt, nullptr);
  if (rc != SQLITE_OK) Fail(sqlite3_extended_errcode(m_Db), sql);
  // Only a surplus is refused; parameters left without an argument read as NULL.
  if (sqlite3_bind_parameter_count(s.stmt) < static_cast<int>(args.size()))
    throw JavaException::IllegalArgument("Too many bind arguments.  " + std::to_string(args.size()) +
                                         " arguments were provided but the statement needs " +
                                         std::to_string(sqlite3_bind_parameter_count(s.stmt)) + " arguments.");
  Bind(s.stmt, args);
  // Ownership passes to the caller. Clearing s.stmt keeps the destructor from finalizing the
  // statement being returned, while the throwing paths above still clean up.
  return std::exchange(s.stmt, nullptr);
}

CursorData SqliteDb::Query(const std::string& sql, const std::vector<SqlValue>& args) {
  std::lock_guard lock(m_Mutex);
  Statement s{PrepareLocked(sql, args)};
  int rc = SQLITE_OK;
  CursorData data;
  int columns = sqlite3_column_count(s.stmt);
  // The names are read before the first step, so a result without rows still has its columns.
  for (int c = 0; c < columns; ++c) data.columns.emplace_back(sqlite3_column_name(s.stmt, c));
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    std::vector<SqlValue> row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(s.stmt, c)) {
        case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(s.stmt, c))); break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(s.stmt, c)); break;
        case SQLITE_TEXT:
          row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, c)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(s.stmt, c))));
          break;
        case SQLITE_BLOB: {
          auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.stmt, c));
          // A zero-length blob comes back as a null pointer with 0 bytes, which makes an empty
          // range.
          row.emplace_back(JavaBytes(p, p + sqlite3_column_bytes(s.stmt, c)));
          break;
        }
        default: row.emplace_back(std::monostate{});
      }
    }
    data.rows.push_back(std::move(row));
  }
  // A failure midway throws, so the rows read so far are never returned as if they were complete.
  if (rc != SQLITE_DONE) Fail(sqlite3_extended_errcode(m_Db), sql);
  return data;
}

int SqliteDb::Run(const std::string& sql, const std::vector<SqlValue>& args) {
  std::lock_guard lock(m_Mutex);
  Statement s{PrepareLocked(sql, args)};
  int rc = SQLITE_OK;
  // Rows are discarded, but the statement has to be stepped to SQLITE_DONE to finish its work.
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(sqlite3_extended_errcode(m_Db), "");
  return sqlite3_changes(m_Db);
}

std::int64_t SqliteDb::Insert(const std::string& sql, const std::vector<SqlValue>& args) {
  std::lock_guard lock(m_Mutex);
  // The lock is held across both calls, so another thread's insert cannot change the row id before
  // it is read.
  Run(sql, args);
  return sqlite3_last_insert_rowid(m_Db);
}

int SqliteDb::UserVersion() {
  CursorData data = Query("PRAGMA user_version");
  if (data.rows.empty() || !std::holds_alternative<std::int64_t>(data.rows[0][0])) return 0;
  return static_cast<int>(std::get<std::int64_t>(data.rows[0][0]));
}

void SqliteDb::SetUserVersion(int version) { Exec("PRAGMA user_version = " + std::to_string(version)); }

std::string SqliteDb::QuoteIdentifier(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    // The name a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

SqlValue SqliteDb::FromJava(const JavaValue& value) {
  // SQLite has no boolean type, so true is stored as 1 and false as 0; the narrower numbers widen
  // to 64 bits.
  switch (value.Kind()) {
    case JavaKind::Boolean: return static_cast<std::int64_t>(value.AsBool() ? 1 : 0);
    case JavaKind::Int: return static_cast<std::int64_t>(value.AsInt());
    case JavaKind::Long: return value.AsLong();
    case JavaKind::Float: return static_cast<double>(value.AsFloat());
    case JavaKind::Double: return value.AsDouble();
    case JavaKind::String: return value.AsString();
    case JavaKind::ByteArray: return value.AsBytes();
    case JavaKind::Null: return std::monostate{};
    default: throw JavaException::IllegalArgument("cannot store a " + value.TypeName() + " in a database column");
  }
}

}  // namespace phone
