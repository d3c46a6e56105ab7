/*
 * Runs a callback after a delay by handing the manager a tween that animates nothing: the delay is
 * its duration, and reaching the end invokes the callback. Without a manager or a callback, an
 * error is logged and an empty handle returned.
 */
#include "tween/DelayedCall.h"

#include <cmath>
#include <memory>

#include "engine/app/Debug.h"
#include "tween/TweenCore.h"
#include "tween/TweenManager.h"

namespace tween {

namespace {

class DelayedCallCore final : public detail::TweenCore {
public:
    DelayedCallCore(TweenManager& manager, std::function<void()> callback)
        : TweenCore(manager), m_Callback(std::move(callback)) {
        m_Ease = Ease::Linear;
    }

protected:
    void ApplyLocal(double, double, bool) override {}
    void OnReachedEnd() override { Invoke(m_Callback, "DelayedCall"); }

private:
    std::function<void()> m_Callback;
};

}  // namespace

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        engine::Debug::LogError("[Tween] DelayedCall: no host runs, the call was not scheduled");
        return Tween();
    }
    if (!callback) {
        engine::Debug::LogError("[Tween] DelayedCall refused an empty callback");
        return Tween();
    }
    // Written as a negated comparison so that NaN, which fails every comparison, is caught too:
    // -2, NaN and infinity all become 0.
    if (!(delay >= 0.0f) || std::isinf(delay)) {
        engine::Debug::LogWarning("[Tween] DelayedCall: a negative or invalid delay counts as 0");
        delay = 0.0f;
    }
    auto core = std::make_unique<DelayedCallCore>(*manager, std::move(callback));
    // Set before Add, which takes the core over.
    core->m_Duration = delay;
    core->m_IgnoreTimeScale = ignoreTimeScale;
    return Tween(manager->Add(std::move(core)));
}

}  // namespace tween
