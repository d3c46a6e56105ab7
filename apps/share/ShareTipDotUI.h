#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// The dot on a shared window's bar; its object is shown while the window is shared.
class ShareTipDotUI : public engine::Behaviour {};

}  // namespace dirudu
