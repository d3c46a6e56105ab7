#pragma once
// A content provider over one SQLite database: each table is reached at a path under the authority
// ("content://authority/settings"), one row at that path followed by its _id. Changes notify the URI of
// every row they touched.
//
// A damaged database does not stop the phone, as Android's database helper does it: a file that cannot
// be opened, does not read as a database, fails SQLite's quick check or lacks a column of its tables is
// logged once, moved aside (intake::MoveAside: "<file>.bad", earlier copies kept) and replaced by a fresh
// database.
#include <functional>
#include <memory>

#include "phone/content/ContentProvider.h"

namespace phone {

class PhoneLog;

class SqliteProvider : public ContentProvider {
 public:
  using Notify = std::function<void(const std::string& uri)>;

  // `log`, when given, gets the line of a damaged database.
  SqliteProvider(std::string authority, const std::filesystem::path& file, Notify notify, PhoneLog* log = nullptr);

  // Creates the table when the database has none of that name; a table of that name without every column
  // of createSql is damage.
  void AddTable(std::vector<std::string> pathSegments, std::string table, const std::string& createSql);

  const std::string& Authority() const { return m_Authority; }
  SqliteDb& Db() { return *m_Db; }
  std::string TableUri(const std::string& table) const;

  CursorData Query(const ParsedUri& uri, const std::vector<std::string>& projection, const std::string* selection,
                   const std::vector<std::string>& selectionArgs, const std::string* sortOrder) override;
  std::optional<std::string> Insert(const ParsedUri& uri, const ValueMapObject::Map& values) override;
  int Update(const ParsedUri& uri, const ValueMapObject::Map& values, const std::string* selection,
             const std::vector<std::string>& selectionArgs) override;
  int Delete(const ParsedUri& uri, const std::string* selection,
             const std::vector<std::string>& selectionArgs) override;

 protected:
  struct Table {
    std::vector<std::string> path;
    std::string name;
    std::vector<std::string> columns;
    std::string createSql;
  };
  struct Target {
    const Table* table;
    std::optional<std::int64_t> id;
  };
  // IllegalArgumentException "Unknown URI ..." when the URI names no table.
  Target Resolve(const ParsedUri& uri) const;
  // " WHERE ..." for the row of a row URI and the caller's selection (whose "?" take the selection args).
  std::string Where(const Target& target, const std::string* selection) const;
  std::string RowUri(const Table& table, std::int64_t id) const;

 private:
  // Opens the file and checks it; damage is replaced by a fresh database.
  void Open();
  // Creates the table (when missing) and reads its columns; throws on damage.
  void Prepare(Table& table);
  // Logs the damage, moves the file aside and opens a fresh database with the tables added so far.
  void Replace(const std::string& why);

  std::string m_Authority;
  std::filesystem::path m_File;
  PhoneLog* m_Log;
  std::unique_ptr<SqliteDb> m_Db;
  Notify m_Notify;
  std::vector<Table> m_Tables;
};

}  // namespace phone
