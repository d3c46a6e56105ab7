#include "phone/android/CursorObject.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace phone {

void CursorObject::CheckOpen() const {
  if (m_Closed)
    throw JavaException("android.database.StaleDataException", "Attempting to access a closed CursorWindow.");
}

bool CursorObject::MoveToNext() {
  std::lock_guard lock(m_Mutex);
  CheckOpen();
  int count = static_cast<int>(m_Data.rows.size());
  if (m_Position + 1 < count) {
    ++m_Position;
    return true;
  }
  m_Position = count;
  return false;
}

bool CursorObject::MoveToPosition(int position) {
  std::lock_guard lock(m_Mutex);
  CheckOpen();
  int count = static_cast<int>(m_Data.rows.size());
  if (position < 0) {
    m_Position = -1;
    return false;
  }
  if (position >= count) {
    m_Position = count;
    return false;
  }
  m_Position = position;
  return true;
}

int CursorObject::Position() const {
  std::lock_guard lock(m_Mutex);
  return m_Position;
}

int CursorObject::Count() const {
  std::lock_guard lock(m_Mutex);
  CheckOpen();
  return static_cast<int>(m_Data.rows.size());
}

int CursorObject::ColumnIndex(const std::string& name) const {
  std::lock_guard lock(m_Mutex);
  for (std::size_t i = 0; i < m_Data.columns.size(); ++i)
    if (m_Data.columns[i] == name) return static_cast<int>(i);
  return -1;
}

int CursorObject::ColumnIndexOrThrow(const std::string& name) const {
  int index = ColumnIndex(name);
  if (index >= 0) return index;
  std::string available;
  for (const auto& c : ColumnNames()) available += (available.empty() ? "" : ", ") + c;
  throw JavaException::IllegalArgument("column '" + name + "' does not exist. Available columns: [" + available + "]");
}

std::string CursorObject::ColumnName(int index) const {
  std::lock_guard lock(m_Mutex);
  if (index < 0 || index >= static_cast<int>(m_Data.columns.size()))
    throw JavaException("java.lang.ArrayIndexOutOfBoundsException",
                        "length=" + std::to_string(m_Data.columns.size()) + "; index=" + std::to_string(index));
  return m_Data.columns[static_cast<std::size_t>(index)];
}

std::vector<std::string> CursorObject::ColumnNames() const {
  std::lock_guard lock(m_Mutex);
  return m_Data.columns;
}

const SqlValue& CursorObject::Cell(int column) const {
  CheckOpen();
  int count = static_cast<int>(m_Data.rows.size());
  if (m_Position < 0 || m_Position >= count)
    throw JavaException("android.database.CursorIndexOutOfBoundsException",
                        "Index " + std::to_string(m_Position) + " requested, with a size of " + std::to_string(count));
  const auto& row = m_Data.rows[static_cast<std::size_t>(m_Position)];
  if (column < 0 || column >= static_cast<int>(row.size()))
    throw JavaException::IllegalState("Couldn't read row " + std::to_string(m_Position) + ", col " +
                                      std::to_string(column) +
                                      " from CursorWindow.  Make sure the Cursor is initialized correctly before "
                                      "accessing data from it.");
  return row[static_cast<std::size_t>(column)];
}

std::int64_t CursorObject::GetLong(int column) const {
  std::lock_guard lock(m_Mutex);
  const SqlValue& v = Cell(column);
  if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (auto* s = std::get_if<std::string>(&v)) return std::strtoll(s->c_str(), nullptr, 10);
  if (std::holds_alternative<JavaBytes>(v))
    throw JavaException("android.database.sqlite.SQLiteException", "unable to convert BLOB to long");
  return 0;
}

double CursorObject::GetDouble(int column) const {
  std::lock_guard lock(m_Mutex);
  const SqlValue& v = Cell(column);
  if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* s = std::get_if<std::string>(&v)) return std::strtod(s->c_str(), nullptr);
  if (std::holds_alternative<JavaBytes>(v))
    throw JavaException("android.database.sqlite.SQLiteException", "unable to convert BLOB to double");
  return 0;
}

JavaValue CursorObject::GetString(int column) const {
  std::lock_guard lock(m_Mutex);
  const SqlValue& v = Cell(column);
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) {
    std::ostringstream out;
    out << *d;
    std::string text = out.str();
    if (std::isfinite(*d) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
  }
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (std::holds_alternative<JavaBytes>(v))
    throw JavaException("android.database.sqlite.SQLiteException", "unable to convert BLOB to string");
  return nullptr;
}

bool CursorObject::IsNull(int column) const {
  std::lock_guard lock(m_Mutex);
  return std::holds_alternative<std::monostate>(Cell(column));
}

void CursorObject::Close() {
  std::lock_guard lock(m_Mutex);
  m_Closed = true;
}

bool CursorObject::IsClosed() const {
  std::lock_guard lock(m_Mutex);
  return m_Closed;
}

}  // namespace phone
