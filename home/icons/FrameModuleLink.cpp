/*
 * Holds one replaceable link behind Get, with a fallback that answers false and null while none is
 * registered.
 */
#include "home/icons/FrameModuleLink.h"

#include <utility>

#include "engine/core/Transform.h"

namespace dirudu {

namespace {

class NoFrameModule : public FrameModuleLink {
public:
    bool AppListGathered() override { return false; }
    engine::Ref<engine::Transform> HomePanelAnchor() override { return {}; }
};

// A function-local static is built on first use, so Register works even during static
// initialisation elsewhere.
std::shared_ptr<FrameModuleLink>& Registered() {
    static std::shared_ptr<FrameModuleLink> s_Link;
    return s_Link;
}

}  // namespace

void FrameModuleLink::Register(std::shared_ptr<FrameModuleLink> link) { Registered() = std::move(link); }

FrameModuleLink& FrameModuleLink::Get() {
    static NoFrameModule s_None;
    return Registered() ? *Registered() : s_None;
}

}  // namespace dirudu
