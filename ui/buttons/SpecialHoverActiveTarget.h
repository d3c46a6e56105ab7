#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// Keeps its own object shown while its item or any related item is hovered, and for
// keepActiveDuration seconds after the last hover ends.
class SpecialHoverActiveTarget : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> selfInteractiveItem;
    // Null entries are skipped.
    std::vector<engine::Ref<ARInteractiveItem>> otherInteractiveItems;
    float keepActiveDuration = 1.0f;

    void Show();
    void Hide();
    bool IsRelatedItemHovering() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float m_ActiveTimer = 0.0f;
    std::vector<std::pair<engine::Ref<ARInteractiveItem>, engine::EventToken>> m_Subscriptions;
};

}  // namespace dirudu
