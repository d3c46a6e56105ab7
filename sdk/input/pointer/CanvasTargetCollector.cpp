/*
 * Holds the one process-wide list of canvas targets, which the three static methods share. Adding
 * first drops entries whose component is gone and then appends, so registration order is kept;
 * removal matches on the interface pointer.
 */
#include "sdk/input/pointer/CanvasTargetCollector.h"

#include <algorithm>

#include "sdk/input/pointer/ICanvasRaycastTarget.h"

namespace dirudu {

namespace {
std::vector<CanvasTargetCollector::Entry>& Canvases() {
    static std::vector<CanvasTargetCollector::Entry> s_Canvases;
    return s_Canvases;
}
}  // namespace

void CanvasTargetCollector::AddTarget(ICanvasRaycastTarget* target) {
    if (target == nullptr) return;
    auto* component = dynamic_cast<engine::Component*>(target);
    if (component == nullptr) return;
    std::vector<Entry>& canvases = Canvases();
    // Targets of a host that is gone never disabled themselves.
    std::erase_if(canvases, [](const Entry& entry) { return !entry.owner; });
    // A target added twice gets two entries and RemoveTarget() takes out only the first, so each
    // add needs its own remove.
    canvases.push_back({engine::Ref<engine::Component>(component), target});
}

void CanvasTargetCollector::RemoveTarget(ICanvasRaycastTarget* target) {
    if (target == nullptr) return;
    std::vector<Entry>& canvases = Canvases();
    auto found = std::find_if(canvases.begin(), canvases.end(), [target](const Entry& e) { return e.target == target; });
    if (found != canvases.end()) canvases.erase(found);
}

const std::vector<CanvasTargetCollector::Entry>& CanvasTargetCollector::GetCanvases() { return Canvases(); }

}  // namespace dirudu
