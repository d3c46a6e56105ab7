#pragma once

#include <vector>

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// A milestone sign of the ride: it appears between the head and the route screen, glides towards
// the head while the milestone approaches and bursts and fades out when it is reached. Its start point is
// taken from the current head each time, so the sign keeps to where the wearer looks.
class MilestoneView : public IWidgetUI {
public:
    // How long the burst plays before it is stopped.
    static constexpr float kParticleSeconds = 1.0f;

    std::vector<engine::Ref<engine::MeshRenderer>> m_MeshRenderers;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    // The burst at the milestone; optional.
    engine::Ref<engine::ParticleSystem> m_Particle;
    float m_MaxDistance = 6.7f;
    float m_OffsetX = 0.5f;
    float m_CoastSpeed = 0.45999998f;
    float m_AlphaDuration = 0.8f;

    virtual void ShowMilestone(int value);
    virtual void ShowMilestone(float value);
    virtual void DoAlphaToOne();
    virtual void DoAlphaToZero();
    // `seconds` after the sign appeared.
    void UpdatePosition(float seconds);
    void ReachTarget();

    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    engine::Vector3 StartPoint();
    const engine::Vector3& MoveDir() const { return m_MoveDir; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The alpha materials, once the template has set the renderers.
    void Prepare();

    bool _isOpen = false;
    std::vector<engine::Ref<engine::Material>> m_AlphaMaterials;
    std::vector<tween::Tween> m_Fades;

private:
    engine::Vector3 m_MoveDir = engine::Vector3::back;
    bool m_Prepared = false;
};

// The sign of a ride-time milestone, showing its minutes.
class TimeMilestoneWidget : public MilestoneView {
public:
    engine::Ref<engine::Text> m_TimeText;

    int ID() const override { return static_cast<int>(EActionType::TimeMilestoneWidget); }
    using MilestoneView::ShowMilestone;
    void ShowMilestone(float value) override;
    void DoAlphaToOne() override;
    void DoAlphaToZero() override;
};

// The sign of a calories milestone, showing its kilocalories.
class CaloriesMilestoneWidget : public MilestoneView {
public:
    engine::Ref<engine::Text> m_CaloriesText;

    int ID() const override { return static_cast<int>(EActionType::CaloriesMilestoneWidget); }
    using MilestoneView::ShowMilestone;
    void ShowMilestone(int value) override;
};

// Whole minutes of a ride time, halves to the even neighbour (150 s reads 2).
int MilestoneMinutes(float seconds);

}  // namespace dirudu
