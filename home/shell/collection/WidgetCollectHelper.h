#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;
class OpenedWidgetList;

// Arranges the open windows the window manager shares with it: gathering them in front of the
// user and pushing apart windows that overlap. Lives on the object "WidgetCollectHelper" kept
// across scene loads. Main thread.
class WidgetCollectHelper : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "WidgetCollectHelper";

    // The manager's own list, not a copy.
    void SetOpenedWidgetList(OpenedWidgetList* list) { m_OpenedWidgetList = list; }
    OpenedWidgetList* openedWidgetList() const { return m_OpenedWidgetList; }

    void CollectAllWidgets(bool immediate);
    void AvoidWidgetCollision(const engine::Ref<MovableWidget>& widget,
                              const std::vector<engine::Ref<MovableWidget>>& otherOpenedWidgets);

private:
    OpenedWidgetList* m_OpenedWidgetList = nullptr;
};

}  // namespace dirudu
