/*
 * A query's rows are moved in whole at construction, and a position then walks over them while the
 * column getters read. The mutex is mutable so that const readers can take it too.
 */
#pragma once
// android.database.Cursor over rows read into memory.
#include <mutex>

#include "phone/ClassRegistry.h"
#include "phone/content/SqliteDb.h"

namespace phone {

class CursorObject : public PhoneObject {
 public:
  CursorObject(const JavaClassInfo& cls, std::uint64_t phoneId, CursorData data)
      : PhoneObject(cls, phoneId), m_Data(std::move(data)) {}

  bool MoveToNext();
  bool MoveToPosition(int position);
  int Position() const;
  int Count() const;
  int ColumnIndex(const std::string& name) const;
  int ColumnIndexOrThrow(const std::string& name) const;
  std::string ColumnName(int index) const;
  std::vector<std::string> ColumnNames() const;
  std::int64_t GetLong(int column) const;
  double GetDouble(int column) const;
  JavaValue GetString(int column) const;  // a string or null
  bool IsNull(int column) const;
  void Close();
  bool IsClosed() const;

 private:
  // Hands out a reference rather than a copy, so the caller keeps the lock until it has finished
  // with the cell.
  const SqlValue& Cell(int column) const;  // the lock is held
  void CheckOpen() const;

  mutable std::mutex m_Mutex;
  CursorData m_Data;
  // Starts before the first row, so one step forward gives row 0.
  int m_Position = -1;
  bool m_Closed = false;
};

}  // namespace phone
