// SQLiteOpenHelperW (opens a database of the application by name and version, calling its listener to
// create, upgrade or downgrade it) and android.database.sqlite.SQLiteDatabase.
#include <future>

#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/CursorObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/content/SqliteDb.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

// Gives the application's Java code its SQLite access by turning Android-style calls into SQL text
// with bound arguments. A helper object opens its file on first use, lets the listener bring the
// schema to the wanted version, and then hands out the same database handle until it is closed.
// The handle owns the connection through a shared pointer, and closing empties that pointer, so
// later operations raise IllegalState. Table names and the keys of value maps are quoted as
// identifiers and values travel as bound arguments, while column lists and clauses go into the
// statement as the caller wrote them.
class DatabaseObject : public PhoneObject {
 public:
  DatabaseObject(const JavaClassInfo& cls, std::uint64_t id, std::shared_ptr<SqliteDb> db)
      : PhoneObject(cls, id), m_Db(std::move(db)) {}

  SqliteDb& Db() const {
    auto db = m_Db.load();
    if (!db) throw JavaException::IllegalState("attempt to re-open an already-closed object: SQLiteDatabase");
    return *db;
  }
  // Answers null after Close instead of throwing as Db() does, which lets isOpen ask without an
  // exception.
  std::shared_ptr<SqliteDb> Shared() const { return m_Db.load(); }
  void Close() { m_Db.store(nullptr); }

 private:
  std::atomic<std::shared_ptr<SqliteDb>> m_Db;
};

// One database file with its wanted version and listener. Construction touches no file; Open does
// the work, and m_Mutex guards the cached handle in Open and Close.
class OpenHelperObject : public PhoneObject {
 public:
  OpenHelperObject(const JavaClassInfo& cls, std::uint64_t id, std::filesystem::path file, std::string name, int version,
                   JavaObject listener)
      : PhoneObject(cls, id), m_File(std::move(file)), m_Name(std::move(name)), m_Version(version),
        m_Listener(std::move(listener)) {}

  // The open database, opened (and created or migrated) on first use.
  JavaObject Open(Phone& phone) {
    // Held for the whole opening, so that two threads asking at once cannot both run the listener:
    // the second waits and then finds the cached handle.
    std::lock_guard lock(m_Mutex);
    if (!m_Database.IsNull()) return m_Database;
    auto db = std::make_shared<SqliteDb>(m_File);
    auto object = phone.Make<DatabaseObject>("android.database.sqlite.SQLiteDatabase", db);
    JavaObject handle(object);
    // The open listener is called on a phone thread; the caller waits for the result.
    if (phone.IsPhoneThread()) {
      // Runs directly, because a phone thread that waited for a task on its own looper would be
      // waiting for itself.
      Migrate(phone, *db, handle);
    } else {
      // Shared between this call and the posted task, so the promise still exists for the task if
      // the wait below gives up first.
      auto result = std::make_shared<std::promise<void>>();
      auto done = result->get_future();
      phone.BinderLooper().Post([this, &phone, db, handle, result] {
        try {
          Migrate(phone, *db, handle);
          result->set_value();
        } catch (...) {
          // A failure in the listener or in SQLite must not end the looper's thread; it is carried
          // over to the waiting caller.
          result->set_exception(std::current_exception());
        }
      });
      if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        throw JavaException("android.database.sqlite.SQLiteException", "timed out opening " + m_Name);
      // Returns nothing on success, and rethrows here whatever Migrate threw on the other thread.
      done.get();
    }
    // Set only once migration has succeeded. After a failure the handle stays null and the next
    // call opens and migrates from the start.
    m_Database = handle;
    return m_Database;
  }

  // Closes the shared DatabaseObject, so handles given out earlier stop working too. Forgetting
  // the handle makes a later Open create a new connection. If nothing was opened, the cast finds
  // no object and there is nothing to close.
  void Close() {
    std::lock_guard lock(m_Mutex);
    if (auto db = std::dynamic_pointer_cast<DatabaseObject>(m_Database.Ref())) db->Close();
    m_Database = JavaObject();
  }

 private:
  // Compares the version stored in the file with the wanted one and calls at most one listener
  // method. With m_Version 3, a stored 0 gives onCreate, 1 gives onUpgrade(1, 3), 5 gives
  // onDowngrade(5, 3), and 3 returns without a call.
  void Migrate(Phone& phone, SqliteDb& db, const JavaObject& handle) {
    int current = db.UserVersion();
    if (current == m_Version) return;
    db.InTransaction([&] {
      // Has to be tested first: 0 marks a file with no version yet, but it is also below m_Version
      // and would otherwise count as an upgrade.
      if (current == 0) m_Listener.Call("onCreate", handle);
      else if (current < m_Version) m_Listener.Call("onUpgrade", handle, current, m_Version);
      else m_Listener.Call("onDowngrade", handle, current, m_Version);
      // Written after the listener returns and inside the same transaction; a listener that throws
      // skips it, so the new version is not recorded for an unfinished schema.
      db.SetUserVersion(m_Version);
    });
    phone.Log().I("SQLiteOpenHelper", m_Name + " at version " + std::to_string(m_Version) + " (was " +
                                          std::to_string(current) + ")");
  }

  const std::filesystem::path m_File;
  const std::string m_Name;
  const int m_Version;
  const JavaObject m_Listener;
  std::mutex m_Mutex;
  JavaObject m_Database;
};

// Keeps the order of the strings, since SQLite matches them to the question marks by position.
std::vector<SqlValue> Bound(const std::vector<std::string>& args) { return {args.begin(), args.end()}; }

// Null and empty text both mean that the clause is absent. The leading space lets callers simply
// append the result: "WHERE" with "a = ?" gives " WHERE a = ?".
std::string Clause(const char* keyword, const std::string* text) {
  return text && !text->empty() ? std::string(" ") + keyword + " " + *text : std::string();
}

// A LIMIT clause as Android accepts it: "n" or "offset, n".
bool ValidLimit(const std::string& text) {
  // Each round of the loop reads one number. "5, 10" passes with two numbers; "1,2,3" fails at its
  // second comma, "5," fails because no digit follows the comma, and "-1" fails at the sign.
  std::size_t at = 0, numbers = 0;
  auto spaces = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  };
  while (true) {
    spaces();
    std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return false;
    ++numbers;
    spaces();
    if (at == text.size()) return true;
    if (text[at] != ',' || numbers == 2) return false;
    ++at;
  }
}

// Serves both query overloads; the one without a limit parameter passes null. LIMIT is the one
// clause checked here before it is put into the statement.
JavaValue Query(JavaCall& c, const std::string* limit) {
  if (limit && !limit->empty() && !ValidLimit(*limit))
    throw JavaException::IllegalArgument("invalid LIMIT clauses:" + *limit);
  SqliteDb& db = c.Self<DatabaseObject>().Db();
  std::string columns;
  // Columns are joined unquoted, so expressions such as count(*) work as well as plain names. An
  // empty list selects everything.
  for (const auto& col : c.StringArray(1)) columns += (columns.empty() ? "" : ", ") + col;
  if (columns.empty()) columns = "*";
  // SQL requires the clauses in this order. Argument 3 is missing from the text because it holds
  // the values for the question marks.
  std::string sql = "SELECT " + columns + " FROM " + SqliteDb::QuoteIdentifier(c.RequireString(0, "table")) +
                    Clause("WHERE", c.String(2)) + Clause("GROUP BY", c.String(4)) + Clause("HAVING", c.String(5)) +
                    Clause("ORDER BY", c.String(6)) + Clause("LIMIT", limit);
  CursorData data = db.Query(sql, Bound(c.StringArray(3)));
  return JavaValue(c.phone().Make<CursorObject>("android.database.Cursor", std::move(data)));
}

// Builds the column names, the question marks and the values side by side, one entry of each per
// key. Keys a and b give INSERT INTO t (a, b) VALUES (?, ?) with two values. Failures are thrown;
// the insert method turns them into -1.
std::int64_t Insert(JavaCall& c) {
  SqliteDb& db = c.Self<DatabaseObject>().Db();
  auto values = c.As<ValueMapObject>(2);
  std::string names, marks;
  std::vector<SqlValue> args;
  if (values)
    for (const auto& [key, value] : values->Values().Values()) {
      names += (names.empty() ? "" : ", ") + SqliteDb::QuoteIdentifier(key);
      marks += marks.empty() ? "?" : ", ?";
      args.push_back(SqliteDb::FromJava(value));
    }
  std::string table = SqliteDb::QuoteIdentifier(c.RequireString(0, "table"));
  // Reached with no values or a null map. SQL has no empty column list, so the row is made from
  // defaults or, if the caller named a column in argument 1, by putting NULL into that column.
  if (names.empty()) {
    const std::string* hack = c.String(1);
    if (!hack) return db.Insert("INSERT INTO " + table + " DEFAULT VALUES", {});
    names = SqliteDb::QuoteIdentifier(*hack);
    marks = "NULL";
  }
  return db.Insert("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", args);
}

}  // namespace

void RegisterSqliteClasses(ClassRegistry& r) {
  // Defined without methods; Migrate calls the listener's methods by name.
  r.Define("ai.zelvo.android.toolkitsproxy.SQLiteOpenListener");

  r.Define("ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW")
      .Constructor("(Landroid/app/Activity;Ljava/lang/String;ILai/zelvo/android/toolkitsproxy/SQLiteOpenListener;)V",
                   [](JavaCall& c) {
                     const std::string& name = c.RequireString(1, "name");
                     // The name becomes a single path component under the databases folder. A
                     // slash or a dot name would lead to another place, and an empty one would
                     // name the folder itself.
                     if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
                       throw JavaException::IllegalArgument("File " + name + " contains a path separator");
                     // Version 0 is what Migrate takes for a new file, so it cannot also be a
                     // wanted version.
                     if (c.Int(2) < 1)
                       throw JavaException::IllegalArgument("Version must be >= 1, was " + std::to_string(c.Int(2)));
                     if (c.IsNull(3)) throw JavaException::NullPointer("listener == null");
                     return JavaValue(c.phone().Make<OpenHelperObject>(
                         "ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW", c.phone().DataFolder() / "databases" / name,
                         name, c.Int(2), c.Object(3)));
                   })
      .Method("getWritableDatabase", "()Landroid/database/sqlite/SQLiteDatabase;",
              [](JavaCall& c) { return JavaValue(c.Self<OpenHelperObject>().Open(c.phone())); })
      .Method("getReadableDatabase", "()Landroid/database/sqlite/SQLiteDatabase;",
              [](JavaCall& c) { return JavaValue(c.Self<OpenHelperObject>().Open(c.phone())); })
      .Method("close", "()V", [](JavaCall& c) {
        c.Self<OpenHelperObject>().Close();
        return JavaValue();
      });

  r.Define("android.database.sqlite.SQLiteDatabase")
      .Method("execSQL", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                c.Self<DatabaseObject>().Db().Exec(c.RequireString(0, "sql"));
                return JavaValue();
              })
      // As Android: insert logs a failure and answers -1; insertOrThrow raises it.
      .Method("insert", "(Ljava/lang/String;Ljava/lang/String;Landroid/content/ContentValues;)J",
              [](JavaCall& c) {
                // The lookup of the open database happens inside Insert, so a closed database is
                // also logged and answered with -1 here, whereas insertOrThrow raises
                // IllegalState.
                try {
                  return JavaValue(Insert(c));
                } catch (const JavaException& e) {
                  c.phone().Log().E("SQLiteDatabase", std::string("Error inserting: ") + e.what());
                  return JavaValue(std::int64_t(-1));
                }
              })
      .Method("insertOrThrow", "(Ljava/lang/String;Ljava/lang/String;Landroid/content/ContentValues;)J",
              [](JavaCall& c) { return JavaValue(Insert(c)); })
      .Method("update", "(Ljava/lang/String;Landroid/content/ContentValues;Ljava/lang/String;[Ljava/lang/String;)I",
              [](JavaCall& c) {
                SqliteDb& db = c.Self<DatabaseObject>().Db();
                auto values = c.As<ValueMapObject>(1);
                // An UPDATE with nothing after SET is not valid SQL, so this is refused before a
                // statement is built.
                if (!values || values->Values().Size() == 0) throw JavaException::IllegalArgument("Empty values");
                std::string sets;
                std::vector<SqlValue> args;
                for (const auto& [key, value] : values->Values().Values()) {
                  sets += (sets.empty() ? "" : ", ") + SqliteDb::QuoteIdentifier(key) + " = ?";
                  args.push_back(SqliteDb::FromJava(value));
                }
                // The marks of SET come before those of WHERE, so the selection arguments must
                // follow the new values. Setting a and b where id = ? binds a, b, id.
                for (auto& a : Bound(c.StringArray(3))) args.push_back(std::move(a));
                return JavaValue(db.Run("UPDATE " + SqliteDb::QuoteIdentifier(c.RequireString(0, "table")) + " SET " +
                                            sets + Clause("WHERE", c.String(2)),
                                        args));
              })
      .Method("delete", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)I",
              [](JavaCall& c) {
                SqliteDb& db = c.Self<DatabaseObject>().Db();
                // With a null or empty selection the WHERE clause disappears and the statement
                // deletes every row of the table.
                return JavaValue(db.Run("DELETE FROM " + SqliteDb::QuoteIdentifier(c.RequireString(0, "table")) +
                                            Clause("WHERE", c.String(1)),
                                        Bound(c.StringArray(2))));
              })
      .Method("query",
              "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;)Landroid/database/Cursor;",
              [](JavaCall& c) { return Query(c, nullptr); })
      .Method("query",
              "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/database/Cursor;",
              [](JavaCall& c) { return Query(c, c.String(7)); })
      .Method("getVersion", "()I", [](JavaCall& c) { return JavaValue(c.Self<DatabaseObject>().Db().UserVersion()); })
      .Method("isOpen", "()Z", [](JavaCall& c) { return JavaValue(c.Self<DatabaseObject>().Shared() != nullptr); })
      .Method("close", "()V", [](JavaCall& c) {
        c.Self<DatabaseObject>().Close();
        return JavaValue();
      });
}

}  // namespace phone
