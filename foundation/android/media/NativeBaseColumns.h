#pragma once

namespace dirudu {

// Column names every provider table shares.
class NativeBaseColumns {
public:
    static constexpr const char* _ID = "_id";
    static constexpr const char* _COUNT = "_count";
};

} // namespace dirudu
