#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The address field of a web window's bar and side panel: raises its focus changes as editing
// begins and ends, and submits a non-empty text when editing ends, emptying the field after.
class WebViewSearchBar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::InputField> m_InputField;
    bool m_LastFocused = false;

    engine::Event<const std::string&> OnSubmit;
    engine::Event<> OnFocus;
    engine::Event<> OnLostFocus;

    bool IsFocused() const;
    void SetSearchText(const std::string& text);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEndEdit(const std::string& text);

    engine::EventToken m_EndEditToken = 0;
};

}  // namespace dirudu
