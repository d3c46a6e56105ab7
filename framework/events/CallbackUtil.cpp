/*
 * Carries callables from posting threads to the owner component, whose Update and FixedUpdate run
 * them. The queues sit in one Lists block held by shared_ptr: Awake publishes it in s_Lists, and
 * the static calls fetch it through LiveLists under s_InstanceLock. Before Awake has run, and
 * after the owner is destroyed, such a call finds no block, logs a warning and changes nothing.
 */
#include "framework/events/CallbackUtil.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// Each list has its own mutex, so posting a one-shot record does not wait for a thread that is
// changing the fixed-step list.
struct CallbackUtil::Lists {
    std::mutex OnceLock;
    std::vector<std::shared_ptr<ActionBase>> oncelist;
    std::mutex ListLock;
    std::vector<std::shared_ptr<ActionBase>> list;
    std::mutex FixedLock;
    std::vector<Action> fixedCallbacks;
};

std::mutex CallbackUtil::s_InstanceLock;
engine::Ref<CallbackUtil> CallbackUtil::s_Instance;
engine::Ref<engine::SceneObject> CallbackUtil::s_Object;
std::shared_ptr<CallbackUtil::Lists> CallbackUtil::s_Lists;

void CallbackUtil::Init() {
    if (s_Instance) return;
    s_Object = engine::SceneObject::Create("CallbackFunctionalityObject");
    engine::Object::DontDestroyOnLoad(s_Object);
    s_Instance = s_Object->AddComponent<CallbackUtil>();
}

engine::Ref<CallbackUtil> CallbackUtil::Instance() { return s_Instance; }

void CallbackUtil::Awake() {
    m_Lists = std::make_shared<Lists>();
    std::lock_guard lock(s_InstanceLock);
    s_Lists = m_Lists;
}

// The comparison keeps a late destruction from dropping lists that another instance has published
// since.
void CallbackUtil::OnObjectDestroyed() {
    std::lock_guard lock(s_InstanceLock);
    if (s_Lists == m_Lists) s_Lists.reset();
}

// The returned copy keeps the block alive for the caller even if the owner is destroyed meanwhile.
// The lock ends before the warning is logged.
std::shared_ptr<CallbackUtil::Lists> CallbackUtil::LiveLists(const char* operation) {
    std::shared_ptr<Lists> lists;
    {
        std::lock_guard lock(s_InstanceLock);
        lists = s_Lists;
    }
    if (!lists) engine::Debug::LogWarning(std::string("[CallbackUtil] ") + operation + " before Init; ignored.");
    return lists;
}

void CallbackUtil::Post(std::shared_ptr<ActionBase> record) {
    std::shared_ptr<Lists> lists = LiveLists("MainThreadCall");
    if (!lists) return;
    // callOnce has to be set before Post, because the list is chosen here.
    if (record->callOnce) {
        std::lock_guard lock(lists->OnceLock);
        lists->oncelist.push_back(std::move(record));
    } else {
        std::lock_guard lock(lists->ListLock);
        lists->list.push_back(std::move(record));
    }
}

void CallbackUtil::Remove(const std::type_info& delegateType, const DelegateIdentity& identity) {
    std::shared_ptr<Lists> lists = LiveLists("RemoveMainThreadCall");
    if (!lists) return;
    std::lock_guard lock(lists->ListLock);
    // Update runs a copy of this list, so a record erased during a step may still run in that
    // step.
    std::erase_if(lists->list, [&](const std::shared_ptr<ActionBase>& record) {
        return record->Holds(delegateType, identity);
    });
}

void CallbackUtil::AddFixedUpdate(const Action& callback) {
    std::shared_ptr<Lists> lists = LiveLists("AddFixedUpdate");
    if (!lists) return;
    std::lock_guard lock(lists->FixedLock);
    // Search and push happen under one lock, so two threads adding the same callable cannot both
    // find it absent.
    if (std::find(lists->fixedCallbacks.begin(), lists->fixedCallbacks.end(), callback) == lists->fixedCallbacks.end())
        lists->fixedCallbacks.push_back(callback);
}

void CallbackUtil::RemoveFixedUpdate(const Action& callback) {
    std::shared_ptr<Lists> lists = LiveLists("RemoveFixedUpdate");
    if (!lists) return;
    std::lock_guard lock(lists->FixedLock);
    auto found = std::find(lists->fixedCallbacks.begin(), lists->fixedCallbacks.end(), callback);
    if (found != lists->fixedCallbacks.end()) lists->fixedCallbacks.erase(found);
}

void CallbackUtil::LogFailure(std::exception_ptr error) { engine::Debug::LogException(error, "CallbackUtil"); }

void CallbackUtil::Update() {
    // One-shot records leave their list before they run: what they post runs next step.
    std::vector<std::shared_ptr<ActionBase>> once;
    {
        std::lock_guard lock(m_Lists->OnceLock);
        once.swap(m_Lists->oncelist);
    }
    for (const auto& record : once) {
        record->exec();
        // Reached even when the callable throws, since exec logs the exception itself; it releases
        // the callable and its arguments.
        record->Dispose();
    }

    std::vector<std::shared_ptr<ActionBase>> perFrame;
    {
        std::lock_guard lock(m_Lists->ListLock);
        // Copied after the one-shot records ran, so a per-frame action posted by one of them
        // already runs in this step.
        perFrame = m_Lists->list;
    }
    for (const auto& record : perFrame) record->exec();
}

void CallbackUtil::FixedUpdate() {
    // The length is read before each call, so a callable added during the step still runs in it.
    for (std::size_t i = 0;; ++i) {
        // A copy, because the callable may change the list while it runs and so move or erase the
        // stored element.
        Action callback;
        {
            std::lock_guard lock(m_Lists->FixedLock);
            if (i >= m_Lists->fixedCallbacks.size()) break;
            callback = m_Lists->fixedCallbacks[i];
        }
        if (!callback) continue;
        try {
            callback();
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }
}

}  // namespace dirudu
