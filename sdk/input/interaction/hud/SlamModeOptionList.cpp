/*
 * Cycles through option buttons, asking OnValueChanged before it shows the next one.
 */
#include "sdk/input/interaction/hud/SlamModeOptionList.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

void SlamModeOptionList::Awake() {
    for (const engine::Ref<engine::Button>& option : m_Options)
        if (option) option->onClick().AddListener([this] { OnClick(); });
    Select(0);
}

void SlamModeOptionList::Select(int index) {
    for (std::size_t i = 0; i < m_Options.size(); ++i)
        if (m_Options[i]) m_Options[i]->sceneObject()->SetActive(static_cast<int>(i) == index);
    m_SelectedIndex = index;
}

void SlamModeOptionList::OnClick() {
    const float now = engine::Time::realtimeSinceStartup();
    // An ignored click does not restart the lock, because the time is stored only below.
    if (now - m_LastClickTime < LOCK_TIME) return;
    m_LastClickTime = now;
    if (m_Options.empty()) return;
    const int count = static_cast<int>(m_Options.size());
    // Wraps both ways: with three options, index 2 leads to 0, and an index of -5 leads to 2.
    const int next = ((m_SelectedIndex + 1) % count + count) % count;
    if (OnValueChanged && OnValueChanged(next)) Select(next);
}

}  // namespace dirudu
