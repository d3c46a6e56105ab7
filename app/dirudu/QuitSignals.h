#pragma once

#include "engine/Forward.h"
// SIGTERM and SIGINT end a run as a quit does: the host stops after the frame, the close steps run
// and the logs are flushed on the way out. The process then exits with 0 for SIGTERM and with 130
// (128 + the signal's 2) for SIGINT, as a shell reports an interrupted program. A second signal of
// either kind ends the process at once, for a quit that hangs.

namespace dirudu {

class QuitSignals {
public:
    // Before the first library that would install handlers of its own (SDL takes only signals
    // nobody handles).
    static void Install();
    // A frame step that turns a signal received into a quit of the host.
    static void Attach(engine::Host& host);
    // The exit code the signal received asks for; 0 when none came.
    static int ExitCode();
};

}  // namespace dirudu
