#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// What the share needs of the browser, which ranks above it and registers these: whether it
// shows its waterfall layout, and closing a shared web window out of its layout.
class ShareBrowserState {
public:
    using Query = std::function<bool()>;
    using CloseWindow = std::function<void(const engine::Ref<MovableWidget>& window)>;

    static void Register(Query inWaterfall);
    // False while nothing is registered.
    static bool InWaterfall();
    static void RegisterCloseWeb(CloseWindow close);
    // Logged and ignored while nothing is registered.
    static void CloseWeb(const engine::Ref<MovableWidget>& window);
};

}  // namespace dirudu
