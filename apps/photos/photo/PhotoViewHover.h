#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {
class ARInteractiveItem;
}

namespace dirudu::photo {

// The album window's scroll-bar handle: it grows while pointed at, and a click picks it up so that
// the laser drags it. Main thread.
class PhotoThumbnailScrollbarView : public engine::Behaviour {
public:
    static constexpr float HOVER_SCALE = 1.3f;
    static constexpr float HOVER_DURATION = 0.2f;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;

    void OnHover();
    void OnOut();
    void OnClick();
    bool IsHover() const { return m_IsHover; }

    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween m_HoverInTween;
    bool m_IsHover = false;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_ClickToken = 0;
};

// Hover and press feedback of a photo element: larger while pointed at, smaller while pressed.
// Each movement is made on first use from the scale of that moment. Main thread.
class PhotoViewHover : public engine::Behaviour {
public:
    static constexpr float HOVER_SCALE = 1.1f;
    static constexpr float CLICK_SCALE = 0.9f;
    static constexpr float DURATION = 0.2f;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;

    virtual void OnHover();
    virtual void OnOut();
    void ClickDown();
    void ClickUp();

    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

// Vector helpers of the photo views.
class PhotoViewHelper {
public:
    // (to - from) times offset.
    static engine::Vector3 GetVectorBetween2Points(const engine::Vector3& from, const engine::Vector3& to, float offset) {
        const engine::Vector3 between = to - from;
        return between.Normalized() * between.Magnitude() * offset;
    }
};

}  // namespace dirudu::photo
