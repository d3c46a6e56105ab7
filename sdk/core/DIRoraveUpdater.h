#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// The SDK's per-frame heartbeat: a component on its own scene object "DIRoraveUpdater", kept
// across scene changes, that runs before every other component and raises OnPreUpdate, then
// OnUpdate, then OnPostUpdate in its Update. Handlers are added and removed from any thread and
// run on the main thread; one added during a raise is first called in the next frame. Its scene
// object also hosts the SDK's resumable routines.
class DIRoraveUpdater : public engine::Behaviour {
public:
    static ZVEvent<> OnPreUpdate;
    static ZVEvent<> OnUpdate;
    static ZVEvent<> OnPostUpdate;

    DIRoraveUpdater();

    // The updater, made on the first read; nothing once it was destroyed (until Initialize).
    static engine::Ref<DIRoraveUpdater> Instance();
    // Makes the updater when there is none, also after it was destroyed.
    static void Initialize();

    void Update() override;
    void OnDestroy() override;

private:
    static engine::Ref<DIRoraveUpdater> CreateInstance();
};

}  // namespace dirudu
