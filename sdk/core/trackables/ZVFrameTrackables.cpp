// The frame's trackable queries, which reach the session's trackable manager.
#include "sdk/core/ZVFrame.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackableManager.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"

namespace dirudu {

namespace {

// Shared body of both overloads. If the session is not running or there is no manager, it returns
// without touching the vector, so the caller keeps whatever it held before; a caller that needs an
// empty result then has to clear it first.
template <class T>
void Query(std::vector<std::shared_ptr<T>>& trackables, ZVTrackableQueryFilter filter) {
    if (ZVFrame::SessionStatus() != SessionState::Running) return;
    ZVTrackableManager* manager = ZVTrackableManager::Current();
    if (manager == nullptr) return;
    manager->GetTrackables(trackables, filter);
}

}  // namespace

void ZVFrame::GetTrackables(std::vector<std::shared_ptr<ZVTrackablePlane>>& trackables, ZVTrackableQueryFilter filter) {
    Query(trackables, filter);
}

void ZVFrame::GetTrackables(std::vector<std::shared_ptr<ZVTrackableImage>>& trackables, ZVTrackableQueryFilter filter) {
    Query(trackables, filter);
}

}  // namespace dirudu
