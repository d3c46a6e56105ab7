#pragma once

#include "foundation/debugging/DebuggerWindowGroup.h"

namespace dirudu {

// A top window of the overlay; its content comes from the template.
class InformationWindow : public DebuggerWindowGroup {};

}  // namespace dirudu
