#pragma once

namespace dirudu {

class ISQLiteDatabase;

// Told when the database file is created or changes version.
class ISQLiteOpenListener {
public:
    virtual ~ISQLiteOpenListener() = default;
    virtual void onCreate(ISQLiteDatabase& db) = 0;
    virtual void onUpgrade(ISQLiteDatabase& db, int oldVersion, int newVersion) = 0;
    virtual void onDowngrade(ISQLiteDatabase& db, int oldVersion, int newVersion) = 0;
};

} // namespace dirudu
