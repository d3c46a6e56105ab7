#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "home/shell/MovableWidget.h"

namespace dirudu {

// The home shell's process-wide window manager: one floating window per application entry,
// opened at a world pose or reused when the entry has one already. Main thread.
class WidgetManager {
public:
    using OpenCallback = std::function<void(engine::Ref<MovableWidget>)>;

    static WidgetManager& Instance();

    // Opens the entry's window (or moves its live one) to the pose; a new window starts picked up
    // with autoPickUp. onOpen, when given, is called with the window. Null without a running host.
    engine::Ref<MovableWidget> OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                          const engine::Quaternion& startRot, bool autoPickUp,
                                          const OpenCallback& onOpen = nullptr,
                                          engine::Ref<MovableWidget> parentWidget = nullptr);
    // Destroys the entry's window and forgets it; false when it had none.
    bool TryDestroyWidget(const AppInfo& info);

    // The entry's live window, or null.
    engine::Ref<MovableWidget> GetWidget(const AppInfo& info);

private:
    WidgetManager() = default;
    static std::string KeyOf(const AppInfo& info);

    std::map<std::string, engine::Ref<MovableWidget>> m_Widgets;
};

}  // namespace dirudu
