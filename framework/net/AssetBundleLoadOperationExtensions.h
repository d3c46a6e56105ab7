#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "ui/bundles/AssetBundleLoadAssetOperation.h"
#include "ui/bundles/AssetBundleLoadOperation.h"

namespace dirudu {

// Waits for an asset-bundle operation in a coroutine of one's own (`co_await awaiter`), or with a
// continuation. A routine on a hidden runner object waits for the operation frame by frame and
// then completes the awaiter with its result. (Engine routines can co_await the operation itself.)
template <class R>
class AssetBundleOperationAwaiter {
public:
    struct Shared {
        bool Done = false;
        R Result{};
        std::vector<std::function<void()>> Continuations;

        void Complete(R result) {
            Result = std::move(result);
            Done = true;
            std::vector<std::function<void()>> continuations = std::move(Continuations);
            Continuations.clear();
            for (auto& continuation : continuations) continuation();
        }
    };

    explicit AssetBundleOperationAwaiter(std::shared_ptr<Shared> shared) : m_Shared(std::move(shared)) {}

    bool IsCompleted() const { return m_Shared->Done; }
    // Runs at once when already complete.
    void OnCompleted(std::function<void()> continuation) {
        if (m_Shared->Done) {
            continuation();
        } else {
            m_Shared->Continuations.push_back(std::move(continuation));
        }
    }
    const R& GetResult() const { return m_Shared->Result; }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    R await_resume() const { return GetResult(); }

private:
    std::shared_ptr<Shared> m_Shared;
};

class AssetBundleLoadOperationExtensions {
public:
    // The await yields the operation itself once it is done.
    static AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadOperation>> GetAwaiter(
        std::shared_ptr<AssetBundleLoadOperation> operation);
    static AssetBundleOperationAwaiter<std::shared_ptr<AssetBundleLoadAssetOperation>> GetAwaiter(
        std::shared_ptr<AssetBundleLoadAssetOperation> operation);
    // The await yields the loaded asset as a T (null when it is missing or not a T).
    template <class T>
    static AssetBundleOperationAwaiter<engine::Ref<T>> GetAwaiter(std::shared_ptr<AssetBundleLoadAssetOperation> operation) {
        auto shared = std::make_shared<typename AssetBundleOperationAwaiter<engine::Ref<T>>::Shared>();
        std::function<void()> finish = [shared, operation] {
            shared->Complete(operation ? operation->template GetAsset<T>() : engine::Ref<T>());
        };
        StartWait(operation, std::move(finish));
        return AssetBundleOperationAwaiter<engine::Ref<T>>(shared);
    }

private:
    // Starts, on the main thread, the routine that waits for the operation and then calls finish.
    static void StartWait(std::shared_ptr<AssetBundleLoadOperation> operation, std::function<void()> finish);
    static engine::Routine Wait(std::shared_ptr<AssetBundleLoadOperation> operation, std::function<void()> finish);
};

}  // namespace dirudu
