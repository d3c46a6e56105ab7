#pragma once

#include <string_view>
#include <typeinfo>

#include "foundation/text/TypeName.h"
#include "sdk/core/errors/NativeResult.h"

namespace dirudu {

// The one check every native result goes through, on whichever thread made the call.
class NativeErrorListener {
public:
    // Success does nothing. Otherwise, with the prefix "[{module's class}] {funcName}: ":
    // without needthrowerror the failure is logged at Error as the prefix and the result's name;
    // with it, the result becomes its typed error (message: the prefix and the result's text),
    // which is handed to the session on the main thread and, when its level is High, also thrown
    // to the caller. TrackingNotRunning, 13 and values above 14 do nothing at all.
    template <class Module>
    static void Check(NativeResult result, const Module* module, std::string_view funcName, bool needthrowerror) {
        if (result == NativeResult::Success) return;
        Check(result, GetTypeShortName(module != nullptr ? typeid(*module) : typeid(Module)), funcName, needthrowerror);
    }
    static void Check(NativeResult result, std::string_view moduleClassName, std::string_view funcName,
                      bool needthrowerror);
};

}  // namespace dirudu
