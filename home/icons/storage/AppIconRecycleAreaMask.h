#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppIconRecycleButton;

// Lights its button's mask while a carried icon rests on the shown button.
class AppIconRecycleAreaMask : public engine::Behaviour {
public:
    engine::Ref<AppIconRecycleButton> appIconRecycleButton;
    engine::Ref<engine::Image> maskImg;

    void Update() override;
};

}  // namespace dirudu
