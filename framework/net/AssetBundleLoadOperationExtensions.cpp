/*
 * Completes an awaiter once an asset-bundle operation has finished, using an engine coroutine on a
 * hidden runner object. GetAwaiter creates the shared state, gives StartWait a finish callback
 * that fills it, and returns an awaiter on that same state. Wait yields on the operation and then
 * runs the callback. The state has shared ownership because the awaiter and the waiting routine
 * can each outlive the other.
 */
#include "framework/net/AssetBundleLoadOperationExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"

namespace dirudu {
namespace {

class AssetBundleAwaitRoutines : public engine::Behaviour {};

// The runner object of the running host, kept across scene loads.
struct AwaitRunner : engine::HostService {
    engine::Ref<AssetBundleAwaitRoutines> Runner;

    engine::Ref<AssetBundleAwaitRoutines> Get() {
        // Created on demand, and again if the reference has become empty. Without
        // DontDestroyOnLoad a scene change would take away the runner together with the routines
        // still waiting on it.
        if (!Runner) {
            engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("AssetBundleAwaitRoutines");
            engine::Object::DontDestroyOnLoad(object);
            Runner = object->AddComponent<AssetBundleAwaitRoutines>();
        }
        return Runner;
    }
};

}  // namespace

engine::Routine AssetBundleLoadOperationExtensions::Wait(std::shared_ptr<AssetBundleLoadOperation> operation,
                                                         std::function<void()> finish) {
    // A null operation has nothing to wait for, so finish runs straight away and the awaiter still
    // completes, with an empty result.
    if (operation) co_await operation;
    finish();
}

void AssetBundleLoadOperationExtensions::StartWait(std::shared_ptr<AssetBundleLoadOperation> operation,
                                                   std::function<void()> finish) {
    // The closure is mutable so that its captures can be moved into the routine; it is therefore
    // meant to run once.
    auto start = [operation = std::move(operation), finish = std::move(finish)]() mutable {
        AwaitRunner* runner = engine::Host::CurrentService<AwaitRunner>();
        if (!runner) return;
        runner->Get()->StartCoroutine(Wait(std::move(operation), std::move(finish)));
    };
    // The runner is created and used on the main thread. A call from another thread posts the same
    // closure there, so GetAwaiter can return before the wait has begun.
    if (engine::MainThread::IsMainThread()) {
        start();
    } else {
        engine::MainThread::Post(std::move(start));
    }
}

AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadOperation>> AssetBundleLoadOperationExtensions::GetAwaiter(
    std::shared_ptr<AssetBundleLoadOperation> operation) {
    using Awaiter = AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadOperation>>;
    auto shared = std::make_shared<Awaiter::Shared>();
    // The callback holds both the state and the operation until the wait ends, even if the caller
    // drops the awaiter.
    StartWait(operation, [shared, operation] { shared->Complete(operation); });
    return Awaiter(shared);
}

AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadAssetOperation>> AssetBundleLoadOperationExtensions::GetAwaiter(
    std::shared_ptr<AssetBundleLoadAssetOperation> operation) {
    using Awaiter = AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadAssetOperation>>;
    auto shared = std::make_shared<Awaiter::Shared>();
    StartWait(operation, [shared, operation] { shared->Complete(operation); });
    return Awaiter(shared);
}

}  // namespace dirudu
