#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Shows the window manager: opens the video player's widget window in front of the user,
// held by the laser.
class VideoPlayerTest : public engine::Behaviour {
public:
    static constexpr const char* kPackageName = "VideoPlayerWidgetContent";

protected:
    void Start() override;
};

}  // namespace dirudu
