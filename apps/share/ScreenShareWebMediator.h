#pragma once

#include <map>
#include <utility>
#include <vector>

#include "apps/share/signals/ShareType.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

class MovableWidget;

// The web-page side of a share: the window being shared and the invite panel in front of it.
// While the panel stands the window cannot be pointed at and its bar and bottom parts are hidden;
// they come back as they were.
class ScreenShareWebMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ScreenShareWebMediator";
    static constexpr const char* ShareUIParentTemplate = "ShareUIParent";

    ScreenShareWebMediator() : mvc::Mediator(NAME) {}

    engine::Ref<MovableWidget> m_MovableWidget;
    engine::Ref<engine::SceneObject> shareEntry;
    engine::Ref<engine::SceneObject> shareBottomObj;

    // A different window shared before gets its collider and parts back.
    void SetMoveableWidget(const engine::Ref<MovableWidget>& widget);
    void OpenWebShareInputPanel(ShareType shareType);
    void CloseWebInputPanel();
    // None until the share's bottom bar is placed.
    engine::Ref<engine::SceneObject> GetShareBottomObj() const { return shareBottomObj; }
    // The shared window can be pointed at again and its parts stand as they did.
    void OpenMovableWidgetCollider();
    void CloseMovableWidgetCollider();

private:
    void PlaceShareParent();

    std::vector<std::pair<engine::Ref<engine::SceneObject>, bool>> m_ChildObjStateDic;
};

}  // namespace dirudu
