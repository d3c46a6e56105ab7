#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/android/natives/TableDefinition.h"
#include "phone/JavaObject.h"

namespace dirudu {

// An Android cursor. The wrapper closes its cursor once, on Dispose or when it is destroyed.
class NativeCursor {
public:
    explicit NativeCursor(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}
    virtual ~NativeCursor();
    NativeCursor(const NativeCursor&) = delete;
    NativeCursor& operator=(const NativeCursor&) = delete;

    bool HasNativeObject() const { return !m_NativeObject.IsNull(); }

    bool MoveToNext();
    int32_t GetCount();
    int32_t GetColumnCount();
    int32_t GetColumnIndex(const std::string& columnName);
    int32_t GetColumnIndexOrThrow(const std::string& columnName);
    std::string GetColumnName(int32_t columnIndex);
    std::vector<std::string> GetColumnNames();
    int32_t GetInt(int32_t columnIndex);
    std::string GetString(int32_t columnIndex);
    double GetDouble(int32_t columnIndex);
    float GetFloat(int32_t columnIndex);
    bool GetBool(int32_t columnIndex);
    // Closes the Android cursor when the wrapper holds one.
    void Close();
    void Dispose() { Dispose(true); }
    // Once only: closes and drops the cursor; later calls do nothing.
    virtual void Dispose(bool disposing);

    // Every remaining row as a T, by the definition's column map. Columns without a property are
    // skipped; a property type the reader does not know throws std::invalid_argument. The cursor is
    // left at its end.
    template <class T>
    std::vector<T> ToList(const TableDefinition& tableDef)
    {
        std::vector<T> list;
        ReadRows(tableDef, RowDescriptorOf<T>(), [&list]() -> void* { return &list.emplace_back(); });
        return list;
    }

private:
    void ReadRows(const TableDefinition& tableDef, const RowDescriptor& rowType, const std::function<void*()>& newRow);

    phone::JavaObject m_NativeObject;
    bool m_IsDisposed = false;
};

} // namespace dirudu
