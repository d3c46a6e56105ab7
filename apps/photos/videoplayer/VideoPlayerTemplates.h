#pragma once

namespace dirudu {

// The local video player's view and the templates of its rows, thumbnails and related cells.
void RegisterVideoPlayerTemplates();

}  // namespace dirudu
