#pragma once

namespace dirudu {

// The kinds of things the home space can open.
enum class APPType : int {
    Unknown = 0,
    Native = 1,
    MRStandalone = 2,
    MRWidget = 3,
    SimulateNative = 4,
    Bundle = 5,
    SaveBundle = 6,
    WebView = 7,
};

// The enumerator's name ("Native"), or the number for values outside the enumeration.
const char* APPTypeName(APPType type);

}  // namespace dirudu
