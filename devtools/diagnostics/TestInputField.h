#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Logs each text submitted in the input field of its own scene object. Main thread.
class TestInputField : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> m_InputField;

    void Start() override;
};

}  // namespace dirudu
