#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu::singleton_detail {

// A number that changes whenever a new engine host runs, so that the per-type state of the
// singleton bases (instance, quitting flag) starts afresh with every run. 0 off the main
// thread or when no host runs.
std::uint64_t CurrentRun();

// Whether a singleton may create its scene object here (the main thread, with a host running);
// otherwise logs why not under the tag.
bool CanCreate(std::string_view tag, const std::string& typeName);

// A new root scene object that survives scene changes.
engine::Ref<engine::SceneObject> CreatePersistentObject(const std::string& name);

// "<tag> Instance <type> already destroyed on application quit.Won't create again - returning null."
void LogQuitWarning(std::string_view tag, const std::string& typeName);
// "<tag> An instance of <type> is needed in the scene, so '<object>' was created with DontDestroyOnLoad."
void LogCreated(std::string_view tag, const std::string& typeName, const engine::SceneObject& object);
// "[Singleton] Using instance already created: <object name>"
void LogAdopted(const std::string& objectName);

// The statics each singleton type keeps: the registered instance, its lock and the quitting flag.
template <class T>
struct SingletonState {
    std::recursive_mutex Lock;
    T* Instance = nullptr;
    std::atomic<bool> Quitting{false};
    bool Creating = false;
    std::uint64_t Run = 0;

    // Forgets what an earlier run left behind. Does nothing off the main thread, the only
    // thread that writes Run.
    void SyncRun() {
        const std::uint64_t run = CurrentRun();
        if (run == 0 || run == Run) return;
        std::lock_guard lock(Lock);
        Run = run;
        Instance = nullptr;
        Creating = false;
        Quitting.store(false);
    }
};

}  // namespace dirudu::singleton_detail
