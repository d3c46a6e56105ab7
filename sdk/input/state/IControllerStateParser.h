#pragma once

namespace dirudu {

class ControllerState;

// Rewrites a freshly filled controller state into what the user meant (logical buttons and
// touch) before anyone reads it. One parser serves one state index and keeps its memory between
// frames. Main thread.
class IControllerStateParser {
public:
    virtual ~IControllerStateParser() = default;
    virtual void ParserControllerState(ControllerState& state) = 0;
};

}  // namespace dirudu
