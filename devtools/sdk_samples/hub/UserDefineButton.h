#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// A sample menu's button: a pointer click raises OnClick with the name of its own scene object,
// which is the name of the scene it stands for.
class UserDefineButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<std::string> OnClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace dirudu
