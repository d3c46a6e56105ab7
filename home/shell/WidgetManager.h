#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "home/shell/window/MovableWidget.h"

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

    // Closes the window (its content first); the window stays for reuse.
    void CloseWidget(const engine::Ref<MovableWidget>& widget);
    // Brings an open window back in front of the user.
    void ResetWidget(const engine::Ref<MovableWidget>& widget);
    // In front of the head (lowered 0.2 m) or along the dominant laser, at the distance; upright
    // toward the head with gravity, else turned as the head is.
    engine::Pose GetWidgetOpenPose(float distanceFromCamera, bool frontOfCameraCenter) const;

    // Set in the zero-degree-of-freedom mode: held windows stop growing once too wide.
    static bool& LimitWidgetMaxScaleByDistance();

private:
    WidgetManager() = default;
    static std::string KeyOf(const AppInfo& info);

    std::map<std::string, engine::Ref<MovableWidget>> m_Widgets;
};

}  // namespace dirudu
