#include "sdk/core/DIRoraveUpdater.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/SceneObject.h"
#include "sdk/core/NativeConstants.h"

namespace dirudu {

ZVEvent<> DIRoraveUpdater::OnPreUpdate;
ZVEvent<> DIRoraveUpdater::OnUpdate;
ZVEvent<> DIRoraveUpdater::OnPostUpdate;

namespace {
// Main thread only.
engine::Ref<DIRoraveUpdater> s_Instance;
bool s_IsDestroyed = false;
}  // namespace

DIRoraveUpdater::DIRoraveUpdater() {
    // Read when the component is added, after its construction; a new host forgets the orders.
    engine::ExecutionOrder::Set<DIRoraveUpdater>(NativeConstants::DIRORAVEUPDATER_ORDER);
}

engine::Ref<DIRoraveUpdater> DIRoraveUpdater::Instance() {
    if (!s_Instance && !s_IsDestroyed) s_Instance = CreateInstance();
    return s_Instance;
}

void DIRoraveUpdater::Initialize() {
    if (!s_Instance) s_Instance = CreateInstance();
}

engine::Ref<DIRoraveUpdater> DIRoraveUpdater::CreateInstance() {
    s_IsDestroyed = false;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("DIRoraveUpdater");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<DIRoraveUpdater>();
}

namespace {
// A handler that throws ends its own event's raise; the next event of the frame still comes.
void Raise(const ZVEvent<>& event, const char* name) {
    if (event.Count() == 0) return;
    try {
        event.Invoke();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), name);
    }
}
}  // namespace

void DIRoraveUpdater::Update() {
    Raise(OnPreUpdate, "DIRoraveUpdater.OnPreUpdate");
    Raise(OnUpdate, "DIRoraveUpdater.OnUpdate");
    Raise(OnPostUpdate, "DIRoraveUpdater.OnPostUpdate");
}

void DIRoraveUpdater::OnDestroy() {
    if (s_Instance.Get() != this) return;
    s_Instance = {};
    s_IsDestroyed = true;
}

}  // namespace dirudu
