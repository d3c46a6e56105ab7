#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// The home page's search field: its placeholder hides while the wearer types, and a non-empty
// text is cleared from the field before it is submitted. Main thread.
class CommonSearchBarUI : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Event<const std::string&> OnSubmit;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InputField_OnSubmit(const std::string& text);

    bool m_LastFocused = false;
    bool m_Listening = false;
    engine::EventToken m_EndEditToken{};
};

}  // namespace dirudu
