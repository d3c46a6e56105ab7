#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A tab of the developer pages: its button raises onChangeTab with the tab's index, and its image
// shows the hover sprite while selected. Main thread.
class TabButton : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> spritNormal;
    engine::Ref<engine::Sprite> spritHover;
    engine::Event<int> onChangeTab;
    int m_Index = 0;
    engine::Ref<engine::Button> m_Button;

    void Regist(int index, std::function<void(int)> callback);
    void OnSelect();
    void OnDeSelect();
};

}  // namespace dirudu
