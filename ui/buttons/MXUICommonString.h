#pragma once

namespace dirudu {

// The bool parameters every animation controller of an MXButton declares.
struct MXUICommonString {
    static constexpr const char* PARAM_BOOL_HOVERING = "Hovering";
    static constexpr const char* PARAM_BOOL_PRESSING = "Pressing";
};

}  // namespace dirudu
