/*
 * Implements the database interface on top of one Java database object, which each operation calls
 * into. Typed queries arrive through the templates of the base class and end in QueryRows here.
 */
#pragma once

#include "foundation/android/sqlite/ISQLiteDatabase.h"
#include "phone/JavaObject.h"

namespace dirudu {

// An Android SQLite database.
class NativeSQLiteDatabase : public ISQLiteDatabase {
public:
    // Takes the reference over by move and does not test it for null.
    explicit NativeSQLiteDatabase(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    void ExecSQL(const std::string& sql) override;
    int64_t Insert(const std::string& tableName, const NativeContentValues& values) override;
    int32_t Delete(const std::string& tableName, const Text& whereCause, const Texts& whereArgs) override;
    int32_t Update(const std::string& tableName, const NativeContentValues& values, const Text& whereCause,
                   const Texts& whereArgs) override;

protected:
    void QueryRows(const std::string& tableName, const Texts& projection, const Text& selection,
                   const Texts& selectionArgs, const Text& groupBy, const Text& having, const Text& orderBy,
                   const Text& limit, bool withLimit, const RowDescriptor& rowType,
                   const std::function<void*()>& newRow) override;

private:
    // Destroying this wrapper makes no close call on the database; closing goes through the open
    // helper.
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
