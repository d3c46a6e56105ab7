#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu {

class NativeContentValues;

// A SQLite database of the app. Typed queries map only the row class's marked properties.
class ISQLiteDatabase {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;

    virtual ~ISQLiteDatabase() = default;

    virtual void ExecSQL(const std::string& sql) = 0;
    // The new row id.
    virtual int64_t Insert(const std::string& tableName, const NativeContentValues& values) = 0;
    // Returns the number of rows removed; whereArgs supply the values for the ? marks in the
    // clause, in order.
    virtual int32_t Delete(const std::string& tableName, const Text& whereCause, const Texts& whereArgs) = 0;
    virtual int32_t Update(const std::string& tableName, const NativeContentValues& values, const Text& whereCause,
                           const Texts& whereArgs) = 0;

    // T needs a default constructor, because a row is created empty and filled afterwards.
    template <class T>
    std::vector<T> Query(const std::string& tableName, const Texts& projection, const Text& selection,
                         const Texts& selectionArgs, const Text& groupBy, const Text& having, const Text& orderBy,
                         const Text& limit)
    {
        std::vector<T> list;
        // The address is good until the next row is added, since the vector may then move its
        // elements. QueryRows has to finish one row before it asks for another.
        QueryRows(tableName, projection, selection, selectionArgs, groupBy, having, orderBy, limit, true,
                  RowDescriptorOf<T>(), [&list]() -> void* { return &list.emplace_back(); });
        return list;
    }

    template <class T>
    std::vector<T> Query(const std::string& tableName, const Texts& projection, const Text& selection,
                         const Texts& selectionArgs, const Text& groupBy, const Text& having, const Text& orderBy)
    {
        std::vector<T> list;
        // The false flag, not the empty limit, selects the query form without a limit argument;
        // the other overload passes its limit on even when that is empty.
        QueryRows(tableName, projection, selection, selectionArgs, groupBy, having, orderBy, std::nullopt, false,
                  RowDescriptorOf<T>(), [&list]() -> void* { return &list.emplace_back(); });
        return list;
    }

protected:
    // Runs the query (with the limit argument when withLimit) and fills one new row per result row.
    virtual void QueryRows(const std::string& tableName, const Texts& projection, const Text& selection,
                           const Texts& selectionArgs, const Text& groupBy, const Text& having, const Text& orderBy,
                           const Text& limit, bool withLimit, const RowDescriptor& rowType,
                           const std::function<void*()>& newRow) = 0;
};

} // namespace dirudu
