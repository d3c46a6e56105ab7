#include "home/shell/collection/WidgetCollectHelper.h"

#include "foundation/logging/ZVLogger.h"
#include "home/shell/OpenedWidgetList.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

// The gathering layout and the overlap push come with the window collection; until then the
// windows stay where they are.
void WidgetCollectHelper::CollectAllWidgets(bool) {
    ZVLogger::Info("[WidgetCollectHelper] CollectAllWidgets: windows are not gathered yet");
}

void WidgetCollectHelper::AvoidWidgetCollision(const engine::Ref<MovableWidget>&,
                                               const std::vector<engine::Ref<MovableWidget>>&) {}

}  // namespace dirudu
