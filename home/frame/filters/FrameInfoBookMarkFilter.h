#pragma once

#include "home/frame/request/FrameInfoRequestFilter.h"

namespace dirudu {

// Makes the stored web bookmarks the truth for bookmark frames: the configuration's bookmarks
// seed the stored list on the first run only; afterwards the bookmark frames are exactly the
// stored ones, each at its configuration place when the configuration has it. Duplicates and
// stale entries are deleted from the store, one per frame. Main thread.
class FrameInfoBookMarkFilter : public IFrameInfoFilter {
public:
    engine::Routine Execute(FrameInfoList input, Callback callback) override;
};

}  // namespace dirudu
