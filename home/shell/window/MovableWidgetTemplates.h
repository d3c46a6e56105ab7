#pragma once

namespace dirudu {

// The window templates "MovableWidget" and "MovableWidget_common" (the common design), their
// numbers from "Templates/MovableWidget". Registrations belong to the running host.
class MovableWidgetTemplates {
public:
    static constexpr const char* CLASSIC = "MovableWidget";
    static constexpr const char* COMMON = "MovableWidget_common";
    static constexpr const char* NUMBERS = "Templates/MovableWidget";

    static void Register();
};

}  // namespace dirudu
