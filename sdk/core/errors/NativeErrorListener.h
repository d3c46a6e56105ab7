#pragma once

#include <string_view>
#include <type_traits>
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
    // Only a binding object names its module by its class: a module name given as text (a string
    // literal would otherwise pick this overload with Module = char) goes to the overload below.
    template <class Module>
        requires std::is_class_v<Module>
    static void Check(NativeResult result, const Module* module, std::string_view funcName, bool needthrowerror) {
        if (result == NativeResult::Success) return;
        Check(result, GetTypeShortName(module != nullptr ? typeid(*module) : typeid(Module)), funcName, needthrowerror);
    }
    static void Check(NativeResult result, std::string_view moduleClassName, std::string_view funcName,
                      bool needthrowerror);
};

}  // namespace dirudu
