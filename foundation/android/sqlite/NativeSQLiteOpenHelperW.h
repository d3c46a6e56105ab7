#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "foundation/android/sqlite/ILocalSQLiteOpenListener.h"
#include "foundation/android/sqlite/ISQLiteOpenHelper.h"
#include "phone/JavaObject.h"

namespace dirudu {

class ISQLiteOpenListener;

// The app's Android-side SQLite opening helper: opens the database file by name, creates or
// upgrades it by version, and reports creation and version changes to the open listener.
class NativeSQLiteOpenHelperW : public ILocalSQLiteOpenListener, public ISQLiteOpenHelper {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.toolkitsproxy.SQLiteOpenHelperW";
    static constexpr const char* LISTENER_INTERFACE = "ai.zelvo.android.toolkitsproxy.SQLiteOpenListener";

    NativeSQLiteOpenHelperW(const std::string& databaseName, int databaseVersion, ISQLiteOpenListener* openListener);
    ~NativeSQLiteOpenHelperW() override;
    NativeSQLiteOpenHelperW(const NativeSQLiteOpenHelperW&) = delete;
    NativeSQLiteOpenHelperW& operator=(const NativeSQLiteOpenHelperW&) = delete;

    std::unique_ptr<ISQLiteDatabase> GetWritableDatabase() override;
    std::unique_ptr<ISQLiteDatabase> GetReadableDatabase() override;
    void Close() override;

    void onCreate(NativeSQLiteDatabase& db) override;
    // Version changes are passed on to the open listener, so a definition can migrate its tables.
    void onUpgrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion) override;
    void onDowngrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion) override;

    // What the listener proxy reaches; cut when the helper goes so a late call finds no one.
    struct Link {
        std::mutex Mutex;
        ILocalSQLiteOpenListener* Listener = nullptr;
    };

private:
    ISQLiteOpenListener* m_OpenListener;
    std::shared_ptr<Link> m_Link;
    phone::JavaObject m_NativeListener;
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
