#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// The package launcher's clean tile: a click raises "click_clean", which stops every listed
// package. Main thread.
class CleanProcessIcon : public engine::Behaviour {
public:
    static constexpr const char* CLICK = "click_clean";

    engine::Ref<engine::SceneObject> Hover;
    engine::Ref<engine::SceneObject> Icon;
    engine::Ref<engine::AudioSource> HoverSound;
    engine::Ref<engine::AudioSource> ClickSound;

    void Start() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();
    void OnClick();

    engine::Ref<ARInteractiveItem> m_Interactive;
    std::vector<engine::EventToken> m_Tokens;
};

}  // namespace dirudu
