#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// The square tile of the browser home page: it grows and shows its close button while the laser
// is on the tile or the button, its picture follows the pointer by five percent of its offset,
// and it sinks while pressed. The fields are set by the tile template. Main thread.
class WebSquareMXButton : public engine::Behaviour {
public:
    static constexpr float HoverScale = 1.05f;
    static constexpr float HoverPictureScale = 1.1f;
    static constexpr float PressScale = 0.86f;
    static constexpr float FollowPointer = 0.05f;

    engine::Ref<engine::RawImage> m_MainImg;
    engine::Ref<engine::RawImage> m_IconImg;
    engine::Ref<engine::Text> m_NameTxt;
    engine::Ref<engine::SceneObject> m_CloseBtn;
    engine::Ref<engine::Transform> m_FirstRoot;
    engine::Ref<engine::Transform> m_SecondRoot;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<ARInteractiveItem> m_CloseBtnInteractiveItem;
    float m_HoverDuration = 0.2f;
    float m_PressDuration = 0.1f;

    engine::Event<> onClick;
    engine::Event<> onCloseButtonClick;

    bool IsHovering() const { return m_IsHovering; }
    const engine::Ref<engine::RawImage>& MainImage() const { return m_MainImg; }

    // Once, when the tile is made: binds the items and builds the two reusable tweens.
    void Init();
    void SetMainImageTexture(const engine::Ref<engine::Texture>& texture);
    void SetIconImageTexture(const engine::Ref<engine::Texture>& texture);
    void SetButtonName(const std::string& text);

    void Start() override { Init(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool PointedAt() const;
    void FollowTheLaser();

    bool m_Inited = false;
    bool m_IsHovering = false;
    tween::Sequence m_HoverTween;
    tween::Tween m_PressTween;
};

}  // namespace dirudu
