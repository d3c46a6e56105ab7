/*
 * Hands out writable or readable databases, each as an object the caller owns, and closes the
 * helper.
 */
#pragma once

#include <memory>

namespace dirudu {

class ISQLiteDatabase;

class ISQLiteOpenHelper {
public:
    virtual ~ISQLiteOpenHelper() = default;
    virtual std::unique_ptr<ISQLiteDatabase> GetWritableDatabase() = 0;
    virtual std::unique_ptr<ISQLiteDatabase> GetReadableDatabase() = 0;
    virtual void Close() = 0;
};

} // namespace dirudu
