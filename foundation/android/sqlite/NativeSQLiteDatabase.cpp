/*
 * Carries out the database operations by calling methods of the Java database object by name.
 * Statements and changes are passed straight through, with optional arguments converted by ToJava.
 * A query gets a Java cursor, ReadCursor copies its rows into objects made by the caller's
 * callback, and the cursor is closed on success and on failure alike.
 */
#include "foundation/android/sqlite/NativeSQLiteDatabase.h"

#include <stdexcept>
#include <unordered_map>

#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeValues.h"
#include "foundation/android/natives/StringExtensions.h"

namespace dirudu {

namespace {

// Column name -> property, for the marked properties only; a later property wins a shared column.
std::unordered_map<std::string, const RowProperty*> MarkedColumns(const RowDescriptor& rowType)
{
    // The values point into the descriptor's property list, so the map is of use only while
    // rowType lives.
    std::unordered_map<std::string, const RowProperty*> columns;
    for (const RowProperty& property : rowType.Properties()) {
        if (!property.Attribute) continue;
        const std::string& name = property.Attribute->PropertyName();
        // A marked property with an empty column name falls back to its own name: Title is then
        // looked up as title.
        columns[name.empty() ? StringExtensions::FirstCharToLower(property.Name) : name] = &property;
    }
    return columns;
}

// Matches result columns to properties by name, so the order of the projection does not matter. A
// property whose column is missing from the result keeps the value its new row started with.
void ReadCursor(const phone::JavaObject& cursor, const RowDescriptor& rowType, const std::function<void*()>& newRow)
{
    auto columns = MarkedColumns(rowType);
    // The column count belongs to the whole result, so one call serves all rows.
    int32_t count = cursor.Call<int32_t>("getColumnCount");
    while (cursor.Call<bool>("moveToNext")) {
        void* row = newRow();
        for (int32_t i = 0; i < count; ++i) {
            // The match is exact, including case; a column with no marked property is skipped.
            auto found = columns.find(cursor.Call<std::string>("getColumnName", i));
            if (found == columns.end()) continue;
            const RowProperty& property = *found->second;
            switch (property.Type) {
            case RowPropertyType::Int32: property.Set(row, cursor.Call<int32_t>("getInt", i)); break;
            case RowPropertyType::Int64: property.Set(row, cursor.Call<int64_t>("getLong", i)); break;
            case RowPropertyType::String: property.Set(row, cursor.Call<std::string>("getString", i)); break;
            case RowPropertyType::Double: property.Set(row, cursor.Call<double>("getDouble", i)); break;
            case RowPropertyType::Float: property.Set(row, cursor.Call<float>("getFloat", i)); break;
            // A Java cursor has no boolean getter, so flags are read as integers and any non-zero
            // value is true.
            case RowPropertyType::Bool: property.Set(row, cursor.Call<int32_t>("getInt", i) != 0); break;
            // Reached when a result row holds a column of such a property, not when the descriptor
            // is built. The exception leaves through Query, so the rows gathered so far are lost.
            default: throw std::invalid_argument("unsupported property type " + property.TypeName);
            }
        }
    }
}

} // namespace

void NativeSQLiteDatabase::ExecSQL(const std::string& sql)
{
    m_NativeObject.Call("execSQL", sql);
}

int64_t NativeSQLiteDatabase::Insert(const std::string& tableName, const NativeContentValues& values)
{
    // The null fills Android's nullColumnHack argument, which matters when values is empty.
    // Android's insert reports a failed insertion as -1 instead of throwing.
    return m_NativeObject.Call<int64_t>("insert", tableName, nullptr, values.NativeObject());
}

int32_t NativeSQLiteDatabase::Delete(const std::string& tableName, const Text& whereCause, const Texts& whereArgs)
{
    return m_NativeObject.Call<int32_t>("delete", tableName, ToJava(whereCause), ToJava(whereArgs));
}

int32_t NativeSQLiteDatabase::Update(const std::string& tableName, const NativeContentValues& values,
                                     const Text& whereCause, const Texts& whereArgs)
{
    return m_NativeObject.Call<int32_t>("update", tableName, values.NativeObject(), ToJava(whereCause),
                                        ToJava(whereArgs));
}

void NativeSQLiteDatabase::QueryRows(const std::string& tableName, const Texts& projection, const Text& selection,
                                     const Texts& selectionArgs, const Text& groupBy, const Text& having,
                                     const Text& orderBy, const Text& limit, bool withLimit,
                                     const RowDescriptor& rowType, const std::function<void*()>& newRow)
{
    // The two calls pick different Java overloads by argument count: eight with a limit, seven
    // without.
    phone::JavaObject cursor =
        withLimit ? m_NativeObject.Call<phone::JavaObject>("query", tableName, ToJava(projection), ToJava(selection),
                                                           ToJava(selectionArgs), ToJava(groupBy), ToJava(having),
                                                           ToJava(orderBy), ToJava(limit))
                  : m_NativeObject.Call<phone::JavaObject>("query", tableName, ToJava(projection), ToJava(selection),
                                                           ToJava(selectionArgs), ToJava(groupBy), ToJava(having),
                                                           ToJava(orderBy));
    // With no cursor there is nothing to read or close, and the caller's list stays empty.
    if (cursor.IsNull()) return;
    // The query reads the cursor to its end and keeps nothing of it, so it is closed here.
    try {
        ReadCursor(cursor, rowType, newRow);
    } catch (...) {
        // An error from close is dropped here so that the caller sees the original read error.
        try {
            cursor.Call("close");
        } catch (...) {
        }
        throw;
    }
    // After a complete read there is no earlier error to protect, so a failing close does reach
    // the caller.
    cursor.Call("close");
}

} // namespace dirudu
