#pragma once

#include <memory>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

// What start-up registers for Owner (by default one shared Owner), held in a function-local
// static so that it is there whatever order the static initialisers run in. Main thread.
template <class Owner, class Value = std::shared_ptr<Owner>>
class RegisteredSlot {
public:
    static Value& Held() {
        static Value s_Value;
        return s_Value;
    }

    // The registered one; none, after the warning is logged, while nothing is registered.
    template <class Message>
    static Owner* OrWarn(const Message& warning) {
        if (!Held()) ZVLogger::Warning(warning);
        return Held().get();
    }
};

}  // namespace dirudu
