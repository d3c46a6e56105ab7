#pragma once

#include <memory>
#include <string>

#include "foundation/android/sqlite/ISQLiteOpenListener.h"

namespace dirudu {

class ISQLiteDatabase;
class ISQLiteOpenHelper;

// The base of a database definition: override onCreate to create the tables (and onUpgrade or
// onDowngrade to migrate them), then open the database with GetWritableDatabase.
class SQLiteOpenHelper : public ISQLiteOpenListener {
public:
    SQLiteOpenHelper(const std::string& databaseName, int databaseVersion);
    ~SQLiteOpenHelper() override;

    std::unique_ptr<ISQLiteDatabase> GetWritableDatabase();
    std::unique_ptr<ISQLiteDatabase> GetReadableDatabase();
    void Close();

    void onCreate(ISQLiteDatabase& /*db*/) override {}
    void onUpgrade(ISQLiteDatabase& /*db*/, int /*oldVersion*/, int /*newVersion*/) override {}
    void onDowngrade(ISQLiteDatabase& /*db*/, int /*oldVersion*/, int /*newVersion*/) override {}

private:
    std::unique_ptr<ISQLiteOpenHelper> m_Proxy;
};

} // namespace dirudu
