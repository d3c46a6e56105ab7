/*
 * Connects a database definition to the Android open helper: it registers itself as the open
 * listener and forwards the calls.
 */
#include "foundation/android/sqlite/SQLiteOpenHelper.h"

#include "foundation/android/sqlite/ISQLiteDatabase.h"
#include "foundation/android/sqlite/NativeSQLiteOpenHelperW.h"

namespace dirudu {

// While this constructor runs, virtual calls reach the empty base callbacks, not a derived class's
// overrides.
SQLiteOpenHelper::SQLiteOpenHelper(const std::string& databaseName, int databaseVersion)
    : m_Proxy(std::make_unique<NativeSQLiteOpenHelperW>(databaseName, databaseVersion, this))
{
}

// Defined here because the header only forward-declares the proxy's type, which unique_ptr must
// see complete to delete.
SQLiteOpenHelper::~SQLiteOpenHelper() = default;

std::unique_ptr<ISQLiteDatabase> SQLiteOpenHelper::GetWritableDatabase() { return m_Proxy->GetWritableDatabase(); }
std::unique_ptr<ISQLiteDatabase> SQLiteOpenHelper::GetReadableDatabase() { return m_Proxy->GetReadableDatabase(); }
void SQLiteOpenHelper::Close() { m_Proxy->Close(); }

} // namespace dirudu
