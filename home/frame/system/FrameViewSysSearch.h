#pragma once

#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

// The wall's search frame: what its template shows; a click sends only the click analytics.
class FrameViewSysSearch : public FrameViewSystem {};

}  // namespace dirudu
