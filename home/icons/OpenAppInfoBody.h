#pragma once

#include <memory>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppInfo;

// The body of the frame facade's "Event_FrameModule_OpenAppInfo": the entry and the object that
// asks. The icons send it; the frame's mediator, which ranks above them, opens the entry.
using OpenAppInfoBody = std::pair<std::shared_ptr<AppInfo>, engine::Ref<engine::Transform>>;

}  // namespace dirudu
