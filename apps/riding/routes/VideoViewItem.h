#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "tween/Tween.h"

namespace dirudu {

class MediaPlayerItem;

// A route card's preview beside it: a route video player's picture, fading in to 0.75 once the
// video really plays and out to nothing, after which the player stops and the view is idle
// again. Views take the route players 0, 1, 2 … in the order they start.
class VideoViewItem : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_Display;
    float m_FadeDuration = 0.5f;
    float m_MixAlpha = 0.75f;

    bool IsIdle() const { return m_IsIdle; }
    void FadeIn(const engine::Vector3& position, float pathItemHeigth, const std::string& videoUrl);
    void FadeOut(std::function<void()> completion);
    void Hide();
    void SetPos(const engine::Vector3& position, float pathItemHeigth);
    void SetIconWidth(const engine::Ref<engine::Texture>& texture);
    const engine::Ref<MediaPlayerItem>& PlayerItem() const { return m_PlayerItem; }
    const engine::Ref<engine::CanvasGroup>& Group() const { return m_Group; }

    // The next view's player number; it starts again when no view is left.
    static int s_PlayerItemIndex;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine FadeInRoutine();
    void StopFadeIn();

    engine::Ref<MediaPlayerItem> m_PlayerItem;
    engine::Ref<engine::CanvasGroup> m_Group;
    bool m_IsIdle = true;
    tween::Tween tweenAlpha;
    engine::RoutineHandle m_FadeIn;
};

}  // namespace dirudu
