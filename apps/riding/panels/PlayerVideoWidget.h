#pragma once

#include <memory>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class PlayerVideoWidgetMediator;

// The route screen: a small preview placement beside the route list and the large curved riding
// placement ahead. It shows the route's cover while the ride is in Ready and the player's picture
// otherwise, with the loading indicator while playback stalls.
class PlayerVideoWidget : public TweenScaleWidget {
public:
    static constexpr int frameDelayCount = 5;

    engine::Ref<engine::MeshRenderer> m_PlayerVideoRenderer;
    engine::Ref<engine::SceneObject> m_LoadingObj;
    engine::Vector3 m_OrigPosition{-0.111f, 0.02f, 0.9938f};
    engine::Vector3 m_OrigEulerAngle{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_OrigScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_PlayingPosition{-0.022f, 0.759f, 7.779f};
    engine::Vector3 m_PlayingEulerAngle{5.5f, 0.0f, 0.0f};
    engine::Vector3 m_PlayingScale{11.55f, 11.55f, 1.0f};

    int ID() const override { return static_cast<int>(EActionType::PlayerVideoViewWidget); }
    void Open() override;
    // Back to the preview placement at once.
    void ResetPosition();
    // To the riding placement over the open duration.
    void EnterRidingState();
    engine::Ref<engine::Transform> PlayerVideoTransform() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Material> VideoMaterial() const;

    std::shared_ptr<PlayerVideoWidgetMediator> m_Mediator;
    tween::Tween m_MoveTween;
    tween::Tween m_ScaleTween;
    tween::Tween m_RotateTween;
};

}  // namespace dirudu
