#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A notice line that shows its latest text for three seconds; a newer text restarts the time.
class MessageTMPTextInput : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<engine::Text> m_MessageText;

    void ShowText(const std::string& content);
    int EventId() const { return m_EventId; }

protected:
    void OnDestroy() override;

private:
    int m_EventId = -1;
};

}  // namespace dirudu
