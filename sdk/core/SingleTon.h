#pragma once

namespace dirudu {

// The SDK's singleton of plain classes: the first read creates T with its parameterless
// constructor; every later read answers that same object. It is never empty.
template <class T>
class SingleTon {
public:
    static T& Instance() {
        static T s_Instance;
        return s_Instance;
    }
};

}  // namespace dirudu
