#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tween/Tween.h"
#include "ui/mask/MaskState.h"

namespace dirudu {

// A mask image over the whole view through which the view fades out (to black at an opacity) and
// in again, reached through static operations. One fade runs at a time; a fade asked for while
// another runs follows it, the latest request replacing an earlier waiting one, and every request
// taken completes (a replaced one when the fade that replaced it does). Main thread only.
class ScreenMask : public engine::Behaviour {
public:
    using Complete = std::function<void()>;

    static constexpr float DEFAULT_FADE_IN_DURATION = 0.7f;
    static constexpr float DEFAULT_FADE_OUT_DURATION = 0.7f;

    engine::Ref<engine::Image> m_MaskImg;
    // Where a fade-in starts from; every fade-out stores its opacity in the alpha.
    engine::Color fadeOutColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Without a mask in the scene these do nothing.
    static void FadeIn(Complete complete);
    static void FadeIn(float delay, Complete complete);
    static void FadeIn(float delay, float duration, Complete complete);
    static void FadeOut(Complete complete);
    static void FadeOut(float delay, Complete complete);
    static void FadeOut(float delay, float duration, Complete complete);
    static void FadeOut(float delay, float duration, float alpha, Complete complete);
    // Stops the fade where it is, drops a waiting one and calls no completion.
    static void Clear();
    // Finds the scene's mask when none is known yet; false when the scene has none.
    static bool CheckInstance();

    void ExcuteFadeIn(float delay, float duration, Complete complete);
    void ExcuteFadeOut(float alpha, float delay, float duration, Complete complete);
    void ExcuteFadeOut(float delay, float duration, Complete complete);
    void ClearState();

    MaskState currentMaskState() const { return m_CurrentMaskState; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Request {
        MaskState kind = MaskState::None;
        float alpha = 1.0f;
        float delay = 0.0f;
        float duration = 0.0f;
        Complete complete;
        // Completions of the requests this one replaced.
        std::vector<Complete> replaced;
    };
    void Take(Request request);
    void Run(Request request);
    void Finish(Request request);

    static engine::Ref<ScreenMask> s_Instance;

    MaskState m_CurrentMaskState = MaskState::None;
    tween::Tween m_Fade;
    std::optional<Request> m_Waiting;
};

}  // namespace dirudu
