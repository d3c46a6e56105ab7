#pragma once

#include "foundation/text/BuilderText.h"

namespace dirudu {

// The same operations as StringUtility over a per-thread builder of its own; the reference
// pool and the debug console format through it.
class Text : public BuilderText<Text> {};

}  // namespace dirudu
