#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mvc/Mediator.h"
#include "tween/Tween.h"

namespace dirudu {
class MovableWidget;
}

namespace dirudu::gallery {

class PhotoWallView;

// Switches the gallery between its album list and the photo wall on "OnLayerChanged": for the
// wall the window moves back to (0, 0, 4) and grows by 1.5866 while the photos fly to their
// slots; on the way back the photos return to their cells and the window to its place and size.
class PhotoWallMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "PhotoWallMediator";
    static constexpr float WIDGET_MOVE_DURATION = 0.3f;
    static constexpr float WALL_SIZE_FACTOR = 1.5866f;

    PhotoWallMediator(engine::Ref<PhotoWallView> view, engine::Ref<MovableWidget> widget);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    bool InWallLayer() const { return m_InWallLayer; }

private:
    void ToWall();
    void ToList();
    void TweenWidget(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& size);

    engine::Ref<PhotoWallView> m_View;
    engine::Ref<MovableWidget> m_Widget;
    bool m_InWallLayer = false;
    // Where the window stood and how big it was before the wall, to go back to.
    engine::Vector3 m_ListPosition;
    engine::Quaternion m_ListRotation;
    engine::Vector3 m_ListSize;
    tween::Tween m_MoveTween;
    tween::Tween m_RotateTween;
    tween::Tween m_SizeTween;
};

}  // namespace dirudu::gallery
