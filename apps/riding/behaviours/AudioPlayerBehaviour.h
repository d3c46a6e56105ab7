#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A button's click sound: at its first update it hangs a pointer-enter and a pointer-click entry
// on the button's event trigger (adding the trigger when missing); a click plays clickAudio as a
// sound effect when it names one. Hovering plays nothing.
class AudioPlayerBehaviour : public engine::Behaviour {
public:
    std::string clickAudio;
    std::string hoverAudio;

    void OnHover(engine::BaseEventData& eventData);
    void OnClick(engine::BaseEventData& eventData);

protected:
    void Update() override;

private:
    engine::Ref<engine::Button> m_Button;
    bool m_Hooked = false;
};

}  // namespace dirudu
