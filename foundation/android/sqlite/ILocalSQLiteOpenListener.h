#pragma once

namespace dirudu {

class NativeSQLiteDatabase;

// The open callbacks as the Android side delivers them.
class ILocalSQLiteOpenListener {
public:
    virtual ~ILocalSQLiteOpenListener() = default;
    virtual void onCreate(NativeSQLiteDatabase& db) = 0;
    virtual void onUpgrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion) = 0;
    virtual void onDowngrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion) = 0;
};

} // namespace dirudu
