#pragma once
// A content provider over one SQLite database: each table is reached at a path under the authority
// ("content://authority/settings"), one row at that path followed by its _id. Changes notify the URI of
// every row they touched.
#include <functional>
#include <memory>

#include "phone/content/ContentProvider.h"

namespace phone {

class SqliteProvider : public ContentProvider {
 public:
  using Notify = std::function<void(const std::string& uri)>;

  SqliteProvider(std::string authority, const std::filesystem::path& file, Notify notify);

  // Creates the table when the database has none of that name.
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
  std::string m_Authority;
  std::unique_ptr<SqliteDb> m_Db;
  Notify m_Notify;
  std::vector<Table> m_Tables;
};

}  // namespace phone
