#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// Makes its object follow the head, keeping the offset it had when following began: rigidly with
// POSITION_AND_ROTATION, carried without turning with POSITION_ONLY. It rides on an anchor object
// "followNode" that each new start replaces; NONE leaves it standing on its last anchor.
class FollowCameraAgent : public engine::Behaviour {
public:
    enum class FollowMode : int { NONE = 0, POSITION_ONLY = 1, POSITION_AND_ROTATION = 2 };

    FollowMode CurrentFollowMode = FollowMode::NONE;

    void OnFollowCamera(FollowMode followMode);
    void ReplaceFollowAnchor();
    engine::Ref<engine::Transform> CreateFollowAnchor();
    void ClearLastFollowAnchor(const engine::Ref<engine::Transform>& lastAnchor);

    engine::Ref<engine::Transform> CameraCenter() const;
    const engine::Ref<engine::Transform>& followAnchor() const { return m_FollowAnchor; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> m_FollowAnchor;
};

}  // namespace dirudu
