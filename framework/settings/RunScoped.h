#pragma once

#include <cstdint>

#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

// Static state of the settings classes that starts afresh with every engine run, the way the
// statics of a freshly started application would. The reset happens on the main thread at the
// first read of a new run; reads from other threads see the current value.
template <class T>
class RunScoped {
public:
    T& Get() {
        const std::uint64_t run = singleton_detail::CurrentRun();
        if (run != 0 && run != m_Run) {
            m_Run = run;
            m_Value = T{};
        }
        return m_Value;
    }

private:
    std::uint64_t m_Run = 0;
    T m_Value{};
};

}  // namespace dirudu
