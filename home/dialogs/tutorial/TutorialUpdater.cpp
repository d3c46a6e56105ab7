/*
 * Keeps the tutorial's per-frame handler list and the one updater object of the current run.
 * Adding, removing and clearing publish a fresh list under the lock and leave the published one
 * untouched, so Update can copy the shared pointer, release the lock and call the handlers without
 * holding it. A handler may therefore add or remove handlers, itself included, without deadlock.
 */
#include "home/dialogs/tutorial/TutorialUpdater.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

std::mutex TutorialUpdater::s_Lock;
// Never null, since every writer replaces it with a new list; readers dereference it unchecked.
std::shared_ptr<const std::vector<TutorialUpdater::Handler>> TutorialUpdater::s_Handlers =
    std::make_shared<std::vector<TutorialUpdater::Handler>>();

namespace {
// Main thread only: the updater of the current run.
engine::Ref<TutorialUpdater> s_Instance;
std::uint64_t s_Run = 0;
}  // namespace

// A new run number drops the reference kept from the earlier run, so the object is made again on
// the next read within the new run.
engine::Ref<TutorialUpdater> TutorialUpdater::Instance() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != s_Run) {
        s_Run = run;
        s_Instance = nullptr;
    }
    if (!s_Instance) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("TutorialUpdater");
        engine::Object::DontDestroyOnLoad(object);
        s_Instance = object->AddComponent<TutorialUpdater>();
    }
    return s_Instance;
}

void TutorialUpdater::AddOnUpdate(const Handler& handler) {
    if (!handler) return;
    std::lock_guard lock(s_Lock);
    auto handlers = std::make_shared<std::vector<Handler>>(*s_Handlers);
    handlers->push_back(handler);
    s_Handlers = std::move(handlers);
}

// Searches from the back, so the latest of equal registrations goes. With [A, B, A], removing A
// finds index 2 (distance 3, minus 1) and leaves [A, B]; an unknown handler changes nothing.
void TutorialUpdater::RemoveOnUpdate(const Handler& handler) {
    std::lock_guard lock(s_Lock);
    auto found = std::find(s_Handlers->rbegin(), s_Handlers->rend(), handler);
    if (found == s_Handlers->rend()) return;
    auto handlers = std::make_shared<std::vector<Handler>>(*s_Handlers);
    handlers->erase(handlers->begin() + (std::distance(found, s_Handlers->rend()) - 1));
    s_Handlers = std::move(handlers);
}

void TutorialUpdater::ClearDelegate() {
    std::lock_guard lock(s_Lock);
    s_Handlers = std::make_shared<std::vector<Handler>>();
}

std::size_t TutorialUpdater::OnUpdateCount() {
    std::lock_guard lock(s_Lock);
    return s_Handlers->size();
}

// Changes made during the loop take effect from the next update: a handler removed midway is still
// called this time. A throwing handler is logged and the rest still run.
void TutorialUpdater::Update() {
    std::shared_ptr<const std::vector<Handler>> handlers;
    {
        std::lock_guard lock(s_Lock);
        handlers = s_Handlers;
    }
    for (const Handler& handler : *handlers) {
        try {
            handler();
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "TutorialUpdater.OnUpdate");
        }
    }
}

}  // namespace dirudu
