#pragma once

namespace dirudu {

// The icons' drag-and-drop events of the event bus; each carries the icon or the entry.
struct IconEvents {
    static constexpr const char* EVENT_PICKUP_ICON = "EVENT_PICKUP_ICON";
    static constexpr const char* EVENT_DROP_ICON = "EVENT_DROP_ICON";
};

}  // namespace dirudu
