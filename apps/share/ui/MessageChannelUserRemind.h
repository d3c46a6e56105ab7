#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The short line in the share bottom bar telling who joined or left.
class MessageChannelUserRemind : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "MessageChannelUserRemind";

    engine::Ref<engine::Text> m_MessageText;

    void ShowMessage(const std::string& msg);
};

}  // namespace dirudu
