/*
 * Keeps an object at the head position and upright, with its heading taken from its parent.
 * Selection events from the registered item set a flag; while it is set, Update snaps the object
 * each frame. The two routines bring it to the head for a limited time, one by snapping and the
 * other by easing.
 */
#include "apps/riding/routes/CorrectUpDirection.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void CorrectUpDirection::Start() { centerAnchor = CacheTransform::headCenter(); }

void CorrectUpDirection::OnDestroy() {
    // The tokens belong to m_Item, so without a registered item there is nothing to unsubscribe.
    if (!m_Item) return;
    m_Item->OnSelected.Unsubscribe(m_SelectedToken);
    m_Item->OnDeselected.Unsubscribe(m_DeselectedToken);
}

void CorrectUpDirection::RegisterAction(const engine::Ref<ARInteractiveItem>& item) {
    if (!item) return;
    const engine::Ref<CorrectUpDirection> self(this);
    m_Item = item;
    m_SelectedToken = item->OnSelected.Subscribe([self] {
        if (self) self.Get()->OnSelected();
    });
    m_DeselectedToken = item->OnDeselected.Subscribe([self] {
        if (self) self.Get()->OnDisSelected();
    });
}

void CorrectUpDirection::ApplyHeading() {
    engine::Ref<engine::Transform> parent = transform()->parent();
    // Pitch and roll are dropped: a parent turned by (20, 90, 5) gives (0, 90, 0). Without a
    // parent the heading is 0.
    const float heading = parent ? parent->eulerAngles().y : 0.0f;
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, heading, 0.0f));
}

void CorrectUpDirection::SnapToHead() {
    if (!centerAnchor) return;
    // Differences of 0.0001 or less are not worth a new position, but the heading is still
    // refreshed.
    if ((transform()->position() - centerAnchor->position()).Magnitude() > 0.0001f) transform()->SetPosition(centerAnchor->position());
    ApplyHeading();
}

void CorrectUpDirection::Update() {
    if (m_IsSelected) SnapToHead();
}

engine::Routine CorrectUpDirection::AsyncStartUpdatePosition() {
    co_await engine::NextFrame{};
    for (float elapsed = 0.0f; elapsed < kFollowSeconds; elapsed += engine::Time::deltaTime()) {
        SnapToHead();
        co_await engine::NextFrame{};
    }
}

engine::Routine CorrectUpDirection::AsyncUpdatePosition() {
    for (float elapsed = 0.0f; elapsed < kFollowSeconds && centerAnchor; elapsed += engine::Time::deltaTime()) {
        const engine::Vector3 head = centerAnchor->position();
        // Close enough ends the easing early, before the half second is over.
        if ((transform()->position() - head).Magnitude() <= 0.001f) break;
        // The share of the remaining distance covered in this frame: 0.2 for a frame of 0.02 s.
        // The clamp stops frames longer than 0.1 s from overshooting the head.
        const float step = std::clamp(10.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), head, step));
        ApplyHeading();
        co_await engine::NextFrame{};
    }
    while (m_IsSelected) {
        SnapToHead();
        co_await engine::NextFrame{};
    }
}

}  // namespace dirudu
