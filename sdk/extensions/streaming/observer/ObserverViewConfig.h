#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace dirudu {

// The observer view's settings, kept in "ObserverViewConfig.json" in the persistent data folder:
// {"serverIP": text, "useDebugUI": bool, "offset": {"x", "y", "z"}}.
struct ObserverViewConfig {
    std::string serverIP;
    bool useDebugUI = false;
    // Metres added to the marker's position to give the observer camera's.
    engine::Vector3 offset;

    std::string ToString() const { return serverIP; }
    std::string ToJson() const;
    // The record of the file's text; std::runtime_error for text that is not one.
    static ObserverViewConfig FromJson(const std::string& text);
};

}  // namespace dirudu
