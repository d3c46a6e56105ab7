/*
 * Serves tables of one SQLite file under content URIs, where a table's path names the whole table
 * and one further numeric segment names a row. Each operation resolves the URI, checks column
 * names against those the table really has, builds the SQL and runs it through SqliteDb, and the
 * changing ones then notify the URI of each row. A file found damaged, on opening or when a table
 * is added, is moved aside and rebuilt from the creation statements kept in m_Tables.
 */
#include "phone/content/SqliteProvider.h"

#include <algorithm>

#include "intake/DamagedFile.h"
#include "phone/JavaException.h"
#include "phone/PhoneLog.h"

namespace phone {

namespace {

constexpr const char* kCorruptException = "android.database.sqlite.SQLiteDatabaseCorruptException";

// Damage is what a fresh file mends; a full disk or a lock held elsewhere is not.
bool IsDamage(const JavaException& e) {
  return e.JavaClassName() == kCorruptException ||
         e.JavaClassName() == "android.database.sqlite.SQLiteCantOpenDatabaseException";
}

// Each table_info row describes one column, with its name at index 1. An unknown table gives no
// rows and so an empty list.
std::vector<std::string> Columns(SqliteDb& db, const std::string& table) {
  std::vector<std::string> columns;
  CursorData info = db.Query("PRAGMA table_info(" + SqliteDb::QuoteIdentifier(table) + ")");
  for (const auto& row : info.rows)
    if (const auto* name = std::get_if<std::string>(&row[1])) columns.push_back(*name);
  return columns;
}

}  // namespace

std::filesystem::path ContentProvider::OpenFile(const ParsedUri& uri) {
  throw JavaException("java.io.FileNotFoundException", "No files supported by provider at " + uri.text);
}

SqliteProvider::SqliteProvider(std::string authority, const std::filesystem::path& file, Notify notify,
                               PhoneLog* log)
    : m_Authority(std::move(authority)), m_File(file), m_Log(log), m_Notify(std::move(notify)) {
  Open();
}

void SqliteProvider::Open() {
  try {
    m_Db = std::make_unique<SqliteDb>(m_File);
    CursorData check = m_Db->Query("PRAGMA quick_check");
    const auto* verdict = check.rows.empty() ? nullptr : std::get_if<std::string>(&check.rows[0][0]);
    if (!verdict || *verdict != "ok")
      throw JavaException(kCorruptException, "quick check: " + (verdict ? *verdict : std::string("no answer")));
  } catch (const JavaException& e) {
    if (!IsDamage(e)) throw;
    Replace(e.what());
  }
}

void SqliteProvider::Prepare(Table& table) {
  // This runs on existing files too, so the statement has to accept a table that is already there,
  // as CREATE TABLE IF NOT EXISTS does. Such a table keeps its old columns, which is why they are
  // compared below.
  m_Db->Exec(table.createSql);
  table.columns = Columns(*m_Db, table.name);
  // The columns the statement makes, read from a scratch database, must all be there.
  SqliteDb scratch(":memory:");
  scratch.Exec(table.createSql);
  // If the statement makes _id, title and body but the file's table has only _id and title, body
  // is reported and the file gets replaced. Extra columns in the file are accepted.
  for (const auto& column : Columns(scratch, table.name))
    if (std::find(table.columns.begin(), table.columns.end(), column) == table.columns.end())
      throw JavaException(kCorruptException, "the table " + table.name + " has no column " + column);
}

void SqliteProvider::Replace(const std::string& why) {
  // The connection is closed first, so that the file is not moved while it is still open.
  m_Db.reset();
  std::string error;
  auto aside = intake::MoveAside(m_File, &error);
  // A journal left behind would be played into the fresh database.
  std::error_code ec;
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(m_File.string() + suffix, ec);
  if (m_Log)
    m_Log->E("DefaultDatabaseErrorHandler", "Corruption reported by sqlite on database: " + m_File.string() + " (" +
                                                why + "); " + (aside ? "moved to " + aside->string() : error) +
                                                ", a new database is created");
  m_Db = std::make_unique<SqliteDb>(m_File);
  // The fresh file is empty, so each registered table is created again. An exception here goes to
  // the caller; there is no second replacement.
  for (Table& table : m_Tables) Prepare(table);
}

void SqliteProvider::AddTable(std::vector<std::string> pathSegments, std::string table, const std::string& createSql) {
  // The table is registered before it is prepared, so that a Replace triggered below creates it as
  // well.
  m_Tables.push_back(Table{std::move(pathSegments), std::move(table), {}, createSql});
  try {
    Prepare(m_Tables.back());
  } catch (const JavaException& e) {
    if (!IsDamage(e)) throw;
    Replace(e.what());
  }
}

std::string SqliteProvider::TableUri(const std::string& table) const {
  for (const auto& t : m_Tables) {
    if (t.name != table) continue;
    std::string uri = "content://" + m_Authority;
    for (const auto& s : t.path) uri += "/" + s;
    return uri;
  }
  // An unknown table name gives an empty string, not an exception.
  return {};
}

std::string SqliteProvider::RowUri(const Table& table, std::int64_t id) const {
  std::string uri = "content://" + m_Authority;
  for (const auto& s : table.path) uri += "/" + s;
  return uri + "/" + std::to_string(id);
}

// Tables are tried in the order they were added. With the path notes, "notes" gives the table
// without an id, "notes/7" gives id 7, and "notes/x" matches nothing here and ends in the
// exception unless a later table takes it.
SqliteProvider::Target SqliteProvider::Resolve(const ParsedUri& uri) const {
  for (const auto& table : m_Tables) {
    const auto& segs = uri.segments;
    if (segs.size() < table.path.size() || !std::equal(table.path.begin(), table.path.end(), segs.begin())) continue;
    if (segs.size() == table.path.size()) return {&table, std::nullopt};
    if (segs.size() == table.path.size() + 1) {
      const std::string& idText = segs.back();
      // Only digits count as an id, so a segment such as "-1" is not a row.
      if (!idText.empty() && std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {&table, std::stoll(idText)};
    }
  }
  throw JavaException::IllegalArgument("Unknown URI " + uri.text);
}

std::string SqliteProvider::Where(const Target& target, const std::string* selection) const {
  std::string where;
  if (target.id) {
    where = "_id = " + std::to_string(*target.id);
    // The parentheses hold the selection to the one row: without them, "_id = 7 AND a = 1 OR b =
    // 2" would also match other rows where b is 2. The id is written as a number, not a
    // placeholder, so selectionArgs still line up with the selection's own marks.
    if (selection && !selection->empty()) where += " AND (" + *selection + ")";
  } else if (selection && !selection->empty()) {
    where = *selection;
  }
  return where.empty() ? std::string() : " WHERE " + where;
}

namespace {
// The arguments are bound as text. Compared with an INTEGER column, "5" is converted to 5 by the
// column's affinity.
std::vector<SqlValue> Args(const std::vector<std::string>& selectionArgs) {
  return {selectionArgs.begin(), selectionArgs.end()};
}

// Names must match exactly, case included. The check matters because SQLite can take an unknown
// name in double quotes for a string literal and return that text instead of failing.
void CheckColumns(const std::vector<std::string>& known, const std::vector<std::string>& wanted) {
  for (const auto& c : wanted)
    if (std::find(known.begin(), known.end(), c) == known.end())
      throw JavaException::IllegalArgument("Invalid column " + c);
}
}  // namespace

CursorData SqliteProvider::Query(const ParsedUri& uri, const std::vector<std::string>& projection,
                                 const std::string* selection, const std::vector<std::string>& selectionArgs,
                                 const std::string* sortOrder) {
  Target target = Resolve(uri);
  CheckColumns(target.table->columns, projection);
  std::string columns;
  for (const auto& c : projection) columns += (columns.empty() ? "" : ", ") + SqliteDb::QuoteIdentifier(c);
  // An empty projection means all columns.
  if (columns.empty()) columns = "*";
  std::vector<SqlValue> args = Args(selectionArgs);
  std::string sql = "SELECT " + columns + " FROM " + SqliteDb::QuoteIdentifier(target.table->name) +
                    Where(target, selection);
  if (sortOrder && !sortOrder->empty()) sql += " ORDER BY " + *sortOrder;
  return m_Db->Query(sql, args);
}

std::optional<std::string> SqliteProvider::Insert(const ParsedUri& uri, const ValueMapObject::Map& values) {
  Target target = Resolve(uri);
  // The database assigns the new row's id, so the URI has to name the table.
  if (target.id) throw JavaException::IllegalArgument("Cannot insert into a row URI " + uri.text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  CheckColumns(target.table->columns, keys);
  std::string names, marks;
  std::vector<SqlValue> args;
  // Names, marks and arguments grow in the same pass, so the nth mark belongs to the nth name.
  for (const auto& [key, value] : values) {
    names += (names.empty() ? "" : ", ") + SqliteDb::QuoteIdentifier(key);
    marks += marks.empty() ? "?" : ", ?";
    args.push_back(SqliteDb::FromJava(value));
  }
  // An empty column list is not valid SQL, so a map without values inserts a row of defaults.
  std::string sql = "INSERT INTO " + SqliteDb::QuoteIdentifier(target.table->name) +
                    (names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + marks + ")");
  std::int64_t id = m_Db->Insert(sql, args);
  // Resolve later reads this last segment as _id, which agrees with the row id when the table
  // declares _id as INTEGER PRIMARY KEY.
  std::string rowUri = RowUri(*target.table, id);
  if (m_Notify) m_Notify(rowUri);
  return rowUri;
}

int SqliteProvider::Update(const ParsedUri& uri, const ValueMapObject::Map& values, const std::string* selection,
                           const std::vector<std::string>& selectionArgs) {
  Target target = Resolve(uri);
  // An UPDATE needs at least one assignment after SET.
  if (values.empty()) throw JavaException::IllegalArgument("Empty values");
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  CheckColumns(target.table->columns, keys);
  std::vector<SqlValue> whereArgs = Args(selectionArgs);
  std::string where = Where(target, selection);
  std::string table = SqliteDb::QuoteIdentifier(target.table->name);

  std::string sets;
  std::vector<SqlValue> args;
  for (const auto& [key, value] : values) {
    sets += (sets.empty() ? "" : ", ") + SqliteDb::QuoteIdentifier(key) + " = ?";
    args.push_back(SqliteDb::FromJava(value));
  }
  // Marks are filled from left to right and SET comes before WHERE. For SET "title" = ? WHERE size
  // > ?, the title is bound first and the size second.
  args.insert(args.end(), whereArgs.begin(), whereArgs.end());

  // The rows touched are read in the same transaction, so each changed row's URI can be notified.
  std::vector<std::int64_t> ids;
  // The ids are read before the update because it may change the very columns the selection tests,
  // after which the same WHERE would find other rows. The table needs an _id column for this.
  int changed = m_Db->InTransaction([&] {
    CursorData rows = m_Db->Query("SELECT _id FROM " + table + where, whereArgs);
    for (const auto& row : rows.rows)
      if (auto* id = std::get_if<std::int64_t>(&row[0])) ids.push_back(*id);
    return m_Db->Run("UPDATE " + table + " SET " + sets + where, args);
  });
  // Notified after the commit and with the database lock released by this call, so an observer
  // that queries sees the new values. If the transaction throws, nothing is notified.
  if (m_Notify)
    for (auto id : ids) m_Notify(RowUri(*target.table, id));
  return changed;
}

int SqliteProvider::Delete(const ParsedUri& uri, const std::string* selection,
                           const std::vector<std::string>& selectionArgs) {
  Target target = Resolve(uri);
  std::vector<SqlValue> args = Args(selectionArgs);
  std::string where = Where(target, selection);
  std::string table = SqliteDb::QuoteIdentifier(target.table->name);
  std::vector<std::int64_t> ids;
  // The ids have to be collected first, since the rows cannot be found once deleted; the
  // transaction keeps other writers out between the two statements.
  int changed = m_Db->InTransaction([&] {
    CursorData rows = m_Db->Query("SELECT _id FROM " + table + where, args);
    for (const auto& row : rows.rows)
      if (auto* id = std::get_if<std::int64_t>(&row[0])) ids.push_back(*id);
    return m_Db->Run("DELETE FROM " + table + where, args);
  });
  // These URIs name rows that no longer exist, so a query on one normally comes back empty.
  if (m_Notify)
    for (auto id : ids) m_Notify(RowUri(*target.table, id));
  return changed;
}

}  // namespace phone
