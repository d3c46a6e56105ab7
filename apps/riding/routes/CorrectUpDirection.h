#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class ARInteractiveItem;

// Holds its object at the head, turned to its parent's heading only, while the pointable item it
// follows is selected; the routines bring it there over half a second.
class CorrectUpDirection : public engine::Behaviour {
public:
    static constexpr float kFollowSeconds = 0.5f;

    void RegisterAction(const engine::Ref<ARInteractiveItem>& item);
    void OnSelected() { m_IsSelected = true; }
    void OnDisSelected() { m_IsSelected = false; }
    // After a frame, half a second of the per-frame step.
    engine::Routine AsyncStartUpdatePosition();
    // Half a second of easing to the head, then held there while selected.
    engine::Routine AsyncUpdatePosition();

    bool IsSelected() const { return m_IsSelected; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SnapToHead();
    void ApplyHeading();

    bool m_IsSelected = false;
    engine::Ref<engine::Transform> centerAnchor;
    engine::Ref<ARInteractiveItem> m_Item;
    engine::EventToken m_SelectedToken = 0, m_DeselectedToken = 0;
};

}  // namespace dirudu
