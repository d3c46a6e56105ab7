#pragma once

#include "home/shell/startup/ShellVideoPlayer.h"

namespace dirudu {

// The application's player interface (load, play, pause, stop, the current picture and the
// ready, first-picture, completed and error events), over whichever video component plays.
class VideoPlayerBase : public ShellVideoPlayer {};

}  // namespace dirudu
