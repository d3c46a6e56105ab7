#pragma once

#include <cstdint>
#include <memory>

#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

// A plain object made on first use in each run of the engine host: a new host starts with a
// new one, so that nothing of an earlier run's scene is kept.
template <class T>
T& RunSingleton() {
    static std::unique_ptr<T> s_Instance;
    static std::uint64_t s_Run = 0;
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (!s_Instance || (run != 0 && run != s_Run)) {
        s_Run = run;
        s_Instance.reset();
        s_Instance = std::make_unique<T>();
    }
    return *s_Instance;
}

}  // namespace dirudu
