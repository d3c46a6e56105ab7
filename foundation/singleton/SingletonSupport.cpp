/*
 * Does the type-independent work behind the singleton templates: tells one host's run from the
 * next, decides whether an instance may be created, makes its lasting scene object and words the
 * log lines. SingletonState compares CurrentRun with the run it last saw and clears itself on a
 * change. The one value kept here is the run counter.
 */
#include "foundation/singleton/SingletonSupport.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "foundation/text/TypeName.h"

namespace dirudu::singleton_detail {
namespace {

std::atomic<std::uint64_t> s_RunCounter{0};

// Lives as long as one host; its serial names that host's run.
struct RunMarker : engine::HostService {
    // Incremented before use, so the first host gets 1, clear of the 0 that stands for no run.
    std::uint64_t Serial = ++s_RunCounter;
};

}  // namespace

std::uint64_t CurrentRun() {
    // SyncRun takes 0 as a sign to leave its state alone, so a read from another thread cannot
    // wipe a live instance.
    if (!engine::MainThread::IsMainThread()) return 0;
    RunMarker* marker = engine::Host::CurrentService<RunMarker>();
    return marker != nullptr ? marker->Serial : 0;
}

bool CanCreate(std::string_view tag, const std::string& typeName) {
    if (!engine::MainThread::IsMainThread() || engine::Host::Current() == nullptr) {
        engine::Debug::LogError(std::string(tag) + " " + typeName +
                                " can only be created on the main thread of a running host; returning null.");
        return false;
    }
    return true;
}

engine::Ref<engine::SceneObject> CreatePersistentObject(const std::string& name) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    engine::Object::DontDestroyOnLoad(object);
    return object;
}

void LogQuitWarning(std::string_view tag, const std::string& typeName) {
    engine::Debug::LogWarning(std::string(tag) + " Instance " + typeName +
                              " already destroyed on application quit.Won't create again - returning null.");
}

void LogCreated(std::string_view tag, const std::string& typeName, const engine::SceneObject& object) {
    engine::Debug::Log(std::string(tag) + " An instance of " + typeName + " is needed in the scene, so '" +
                       object.name() + " (" + TypeFullName<engine::SceneObject>() +
                       ")' was created with DontDestroyOnLoad.");
}

void LogAdopted(const std::string& objectName) {
    engine::Debug::Log("[Singleton] Using instance already created: " + objectName);
}

}  // namespace dirudu::singleton_detail
