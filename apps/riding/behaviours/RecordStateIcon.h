#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A recording indicator: shown green while recording, hidden (and red) otherwise.
class RecordStateIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;

    void ChangeState(bool isactive);

protected:
    void Awake() override;
};

}  // namespace dirudu
