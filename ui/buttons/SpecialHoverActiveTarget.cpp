/*
 * Shows its object on a hover event and hides it from Update once no related item is hovered and a
 * countdown has run out. Show refills the countdown and Hide zeroes it. Update never shows the
 * object, so its return depends on the OnHover subscriptions made in Awake.
 */
#include "ui/buttons/SpecialHoverActiveTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void SpecialHoverActiveTarget::Awake() {
    const engine::Ref<SpecialHoverActiveTarget> self(this);
    auto listen = [&](const engine::Ref<ARInteractiveItem>& item) {
        if (!item) return;
        // Item and token are kept as a pair, so OnDestroy unsubscribes from the right items even
        // if the public fields have changed since.
        m_Subscriptions.emplace_back(item, item->OnHover.Subscribe([self] {
            if (self) self->Show();
        }));
    };
    listen(selfInteractiveItem);
    for (const engine::Ref<ARInteractiveItem>& item : otherInteractiveItems) listen(item);
    if (!IsRelatedItemHovering()) Hide();
}

void SpecialHoverActiveTarget::OnDestroy() {
    for (const auto& [item, token] : m_Subscriptions)
        if (item) item->OnHover.Unsubscribe(token);
    m_Subscriptions.clear();
}

bool SpecialHoverActiveTarget::IsRelatedItemHovering() const {
    if (selfInteractiveItem && selfInteractiveItem->IsHovering) return true;
    for (const engine::Ref<ARInteractiveItem>& item : otherInteractiveItems)
        if (item && item->IsHovering) return true;
    return false;
}

void SpecialHoverActiveTarget::Update() {
    if (IsRelatedItemHovering()) return;
    // The countdown stands still during a hover. From 1.0 with frames of 0.25 seconds it reaches 0
    // on the fourth frame without a hover, and Hide follows in that same frame.
    if (m_ActiveTimer > 0.0f) m_ActiveTimer -= engine::Time::deltaTime();
    if (m_ActiveTimer <= 0.0f) Hide();
}

void SpecialHoverActiveTarget::Show() {
    m_ActiveTimer = keepActiveDuration;
    sceneObject()->SetActive(true);
}

void SpecialHoverActiveTarget::Hide() {
    m_ActiveTimer = 0.0f;
    if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

void SpecialHoverActiveTarget::OnDisable() { Hide(); }

}  // namespace dirudu
