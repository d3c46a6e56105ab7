/*
 * Keeps a list of shared objects and steps each by the frame's delta time; the static calls
 * forward to the singleton and do nothing when there is none.
 */
#include "apps/share/observer/UpdateService.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace dirudu::observer {

void UpdateService::ListenUpdate(const std::shared_ptr<IUpdate>& update) {
    if (engine::Ref<UpdateService> service = Instance()) service->RegisterUpdate(update);
}

void UpdateService::UnListenUpdate(const std::shared_ptr<IUpdate>& update) {
    if (engine::Ref<UpdateService> service = Instance()) service->UnRegisterUpdate(update);
}

// Removes the first match only, so an object registered twice needs two removals; an unknown one
// is ignored.
void UpdateService::UnRegisterUpdate(const std::shared_ptr<IUpdate>& update) {
    const auto found = std::find(mUpdateList.begin(), mUpdateList.end(), update);
    if (found != mUpdateList.end()) mUpdateList.erase(found);
}

void UpdateService::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // The length is read at every step: a step may add or remove objects.
    for (std::size_t i = 0; i < mUpdateList.size(); ++i) {
        // The copy keeps the object alive if its own step unregisters it.
        const std::shared_ptr<IUpdate> update = mUpdateList[i];
        update->Update(deltaTime);
    }
}

}  // namespace dirudu::observer
