#pragma once

#include "foundation/text/BuilderText.h"

namespace dirudu {

// Allocation-light formatting and small text helpers of the toolkit (see BuilderText). Safe from
// any thread.
class StringUtility : public BuilderText<StringUtility> {};

}  // namespace dirudu
