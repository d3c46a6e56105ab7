/*
 * Builds Android content values from single puts or from a described C++ row. CreateFrom walks the
 * table's columns, finds the property mapped to each, reads it from the row through the property's
 * getter and hands it to the Put overload for its type.
 */
#include "foundation/android/natives/NativeContentValues.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeValues.h"

namespace dirudu {

NativeContentValues::NativeContentValues() : m_NativeClass(std::in_place, HELPER_CLASS)
{
    // Assigned in the body because m_NativeObject is declared, and so initialised, before the
    // helper class it is made from.
    m_NativeObject = m_NativeClass->CallStatic<phone::JavaObject>("newContentValues");
}

void NativeContentValues::Put(const std::string& key, const std::optional<std::string>& value)
{
    m_NativeObject.Call("put", key, ToJava(value));
}

void NativeContentValues::Put(const std::string& key, int32_t value)
{
    // A wrapper around an existing object has no helper class yet.
    if (!m_NativeClass) m_NativeClass.emplace(HELPER_CLASS);
    m_NativeClass->CallStatic("putInt", m_NativeObject, key, value);
}

int32_t NativeContentValues::Size() const
{
    return m_NativeObject.Call<int32_t>("size");
}

NativeContentValues NativeContentValues::CreateFrom(const void* item, const RowDescriptor& rowType,
                                                    const TableDefinition& tableDef,
                                                    const std::vector<std::string>& ignoreColumns)
{
    NativeContentValues values;
    for (const std::string& column : tableDef.GetColumnNames()) {
        if (std::find(ignoreColumns.begin(), ignoreColumns.end(), column) != ignoreColumns.end()) continue;
        // A column with no mapped property gets an empty name here, so the failed lookup below
        // logs it and goes on to the next column.
        std::string propertyName = tableDef.GetPropertyNameFor(column).value_or(std::string());
        const RowProperty* property = rowType.FindProperty(propertyName);
        if (!property) {
            engine::Debug::LogError("missing property " + propertyName);
            continue;
        }
        switch (property->Type) {
        case RowPropertyType::Int32: values.Put(column, std::get<int32_t>(property->Get(item))); break;
        case RowPropertyType::String: values.Put(column, std::get<std::string>(property->Get(item))); break;
        // Int64, Double, Float and Bool end up here as well, although NativeCursor can read the
        // last three. Put a column in ignoreColumns to leave it out without the throw.
        default: throw std::invalid_argument("not supported property type " + property->TypeName);
        }
    }
    return values;
}

} // namespace dirudu
