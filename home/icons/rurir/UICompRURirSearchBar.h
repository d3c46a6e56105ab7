#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

class ARInteractiveItem;

// The catalogue's search field: a non-empty text submitted at the end of editing raises
// OnSubmit; the placeholder hides while the field has the focus.
class UICompRURirSearchBar : public UIComponentBase {
public:
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<ARInteractiveItem> m_Interactive;
    bool m_LastFocused = false;
    engine::Event<const std::string&> OnSubmit;

    void InputField_OnSubmit(const std::string& text);
    void Update() override;

protected:
    void OnCreate() override;
};

}  // namespace dirudu
