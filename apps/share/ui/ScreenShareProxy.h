#pragma once

#include "apps/share/signals/ShareType.h"

namespace dirudu {

// The share state: for now the current share kind, which the channel engine and the share
// mediators read.
class ScreenShareProxy {
public:
    // The kind of the running or next share; never reset.
    static inline ShareType k_ShareType = ShareType::Web;
};

}  // namespace dirudu
