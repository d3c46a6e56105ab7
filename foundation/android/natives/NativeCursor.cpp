/*
 * Wraps a Java cursor: the getters forward to it one call at a time, ReadRows turns its remaining
 * rows into C++ objects, and Dispose or the destructor closes it. The handle is emptied on
 * Dispose, so reads must come before that.
 */
#include "foundation/android/natives/NativeCursor.h"

#include <exception>
#include <stdexcept>

#include "engine/app/Debug.h"

namespace dirudu {

NativeCursor::~NativeCursor()
{
    // An exception leaving a destructor would end the program, so a failed close is only logged.
    try {
        Dispose(false);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[NativeCursor] close failed: ") + error.what());
    }
}

bool NativeCursor::MoveToNext() { return m_NativeObject.Call<bool>("moveToNext"); }
int32_t NativeCursor::GetCount() { return m_NativeObject.Call<int32_t>("getCount"); }
int32_t NativeCursor::GetColumnCount() { return m_NativeObject.Call<int32_t>("getColumnCount"); }

int32_t NativeCursor::GetColumnIndex(const std::string& columnName)
{
    return m_NativeObject.Call<int32_t>("getColumnIndex", columnName);
}

// Where GetColumnIndex answers -1 for an unknown column, Android's method here throws.
int32_t NativeCursor::GetColumnIndexOrThrow(const std::string& columnName)
{
    return m_NativeObject.Call<int32_t>("getColumnIndexOrThrow", columnName);
}

std::string NativeCursor::GetColumnName(int32_t columnIndex)
{
    return m_NativeObject.Call<std::string>("getColumnName", columnIndex);
}

std::vector<std::string> NativeCursor::GetColumnNames()
{
    return m_NativeObject.Call<std::vector<std::string>>("getColumnNames");
}

int32_t NativeCursor::GetInt(int32_t columnIndex) { return m_NativeObject.Call<int32_t>("getInt", columnIndex); }

std::string NativeCursor::GetString(int32_t columnIndex)
{
    return m_NativeObject.Call<std::string>("getString", columnIndex);
}

double NativeCursor::GetDouble(int32_t columnIndex) { return m_NativeObject.Call<double>("getDouble", columnIndex); }
float NativeCursor::GetFloat(int32_t columnIndex) { return m_NativeObject.Call<float>("getFloat", columnIndex); }
// A bool column is read as an integer: 0 is false, and any other value, such as 1 or -1, is true.
bool NativeCursor::GetBool(int32_t columnIndex) { return GetInt(columnIndex) != 0; }

// Unlike Dispose, this keeps the handle, so HasNativeObject() stays true afterwards.
void NativeCursor::Close()
{
    if (!m_NativeObject.IsNull()) m_NativeObject.Call("close");
}

void NativeCursor::Dispose(bool /*disposing*/)
{
    if (m_IsDisposed) return;
    // Set before the close, so a close that throws is not tried again by the destructor.
    m_IsDisposed = true;
    if (m_NativeObject.IsNull()) return;
    // The member is emptied before the Java call, so the wrapper holds no cursor even if close
    // throws.
    phone::JavaObject cursor = std::move(m_NativeObject);
    m_NativeObject = phone::JavaObject();
    cursor.Call("close");
}

void NativeCursor::ReadRows(const TableDefinition& tableDef, const RowDescriptor& rowType,
                            const std::function<void*()>& newRow)
{
    if (m_NativeObject.IsNull()) return;
    int32_t count = GetColumnCount();
    // A new Android cursor stands before its first row, so the first move lands on row 0. With two
    // rows, newRow runs twice and the third move ends the loop.
    while (MoveToNext()) {
        // Valid only until the next newRow call, because ToList's vector may move its elements
        // when it grows; each row is therefore filled completely first.
        void* row = newRow();
        for (int32_t i = 0; i < count; ++i) {
            std::optional<std::string> propertyName = tableDef.GetPropertyNameFor(GetColumnName(i));
            if (!propertyName || propertyName->empty()) continue;
            const RowProperty* property = rowType.FindProperty(*propertyName);
            if (!property) {
                engine::Debug::LogError("missing property " + *propertyName);
                continue;
            }
            switch (property->Type) {
            case RowPropertyType::Int32: property->Set(row, GetInt(i)); break;
            case RowPropertyType::String: property->Set(row, GetString(i)); break;
            case RowPropertyType::Double: property->Set(row, GetDouble(i)); break;
            case RowPropertyType::Float: property->Set(row, GetFloat(i)); break;
            case RowPropertyType::Bool: property->Set(row, GetBool(i)); break;
            // Int64 and Unsupported arrive here. The throw also discards the rows ToList has
            // gathered so far.
            default: throw std::invalid_argument("not supported property type " + property->TypeName);
            }
        }
    }
}

} // namespace dirudu
