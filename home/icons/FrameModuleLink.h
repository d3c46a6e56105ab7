#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The frame module as the icons reach it. The frame ranks above the icons: its module registers
// the implementation when it starts loading. Before that there is no frame module: its app list
// is not gathered and it has no home panel. Main thread.
class FrameModuleLink {
public:
    virtual ~FrameModuleLink() = default;

    // Whether the frame's app list is gathered (the frame module registers its mediator then).
    virtual bool AppListGathered() = 0;
    // Where the icon pages hang on the frame module's home panel; null while it has none.
    virtual engine::Ref<engine::Transform> HomePanelAnchor() = 0;

    // Replaces the implementation; none brings back the one without a frame module.
    static void Register(std::shared_ptr<FrameModuleLink> link);
    static FrameModuleLink& Get();
};

}  // namespace dirudu
