#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The tracking-mode selector of the engine-drawn phone panel: one visible option button per mode,
// each click asking for the next mode. A click less than LOCK_TIME after the previous one (taken
// or refused) is ignored. Main thread.
class SlamModeOptionList : public engine::Behaviour {
public:
    static constexpr float LOCK_TIME = 3.0f;

    // One per tracking mode, set in the scene before the component awakes.
    std::vector<engine::Ref<engine::Button>> m_Options;
    // Asked with the next index; true takes the change.
    std::function<bool(int index)> OnValueChanged;

    const std::vector<engine::Ref<engine::Button>>& Options() const { return m_Options; }
    int SelectedIndex() const { return m_SelectedIndex; }
    // Only the option at index is shown; an index outside the list hides them all.
    void Select(int index);

    void Awake() override;

private:
    void OnClick();

    int m_SelectedIndex = 0;
    float m_LastClickTime = -2.0f;
};

}  // namespace dirudu
