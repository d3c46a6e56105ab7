/*
 * Schedules one repeating call at start that forces an immediate layout rebuild of the component's
 * own rectangle; with no RectTransform present, a call does nothing.
 */
#include "ui/layout/DelayRefreshLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace dirudu {

void DelayRefreshLayoutGroup::Start() {
    InvokeRepeating("RefreshLayoutGroup", [this] { RefreshLayoutGroup(); }, delayDuration, m_RepeatDuration);
}

void DelayRefreshLayoutGroup::RefreshLayoutGroup() {
    if (const auto rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace dirudu
