#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppIcon;
class IconGrid;

// The invisible carrier an application icon hangs under while it is arranged. It follows its
// target grid cell each frame, gliding there in edit mode and locked to it otherwise; while its
// icon is picked up the icon-group editing moves it instead. Its icon owns it and destroys its
// object with itself. Main thread.
class IconMotionAnchor : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "motionAnchor";
    // Share of the gap to the cell closed per second of frame time in edit mode.
    static constexpr float FOLLOW_SPEED = 15.0f;
    static constexpr float PICKED_UP_SCALE = 1000.0f;

    engine::Ref<AppIcon> relatedAppIcon;
    bool isPickedUp = false;

    const engine::Ref<IconGrid>& TargetGrid() const { return m_TargetGrid; }
    // Parents the anchor under the grid keeping its world pose; none unparents it.
    void SetTargetGrid(const engine::Ref<IconGrid>& grid);

    // Hangs the icon under this anchor at its own place (nothing for a missing icon).
    void SetRelatedAppIcon(const engine::Ref<AppIcon>& appIcon);
    // Takes the grid's pose at once (with a grid and not picked up).
    void MoveImmediately();
    void OnPickUp();
    void OnDrop();

    void Update() override;

private:
    engine::Ref<IconGrid> m_TargetGrid;
};

}  // namespace dirudu
