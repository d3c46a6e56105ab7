#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "sdk/core/hands/HandEnum.h"

namespace dirudu {

// A pen that draws while it is told to, at its own transform.
class IPen {
public:
    virtual ~IPen() = default;
    virtual bool IsDrawing() const = 0;
    virtual void SetIsDrawing(bool drawing) = 0;
    virtual engine::Ref<engine::Transform> PenTransform() const = 0;
};

// The pens' common part: not drawing at start, the pen is its own transform.
class BasePen : public engine::Behaviour, public IPen {
public:
    bool IsDrawing() const override { return m_IsDrawing; }
    void SetIsDrawing(bool drawing) override { m_IsDrawing = drawing; }
    engine::Ref<engine::Transform> PenTransform() const override;

private:
    bool m_IsDrawing = false;
};

// Arms its object's destruction once: the first DestroySelfWithDelay decides when, later calls
// are ignored. With triggerDestroyOnAwake it arms itself with delaySeconds as it wakes.
class DelayAutoDestroySelf : public engine::Behaviour {
public:
    bool triggerDestroyOnAwake = false;
    float delaySeconds = 5.0f;

    void Awake() override;
    void DestroySelfWithDelay(float delayTime);
    void DestroySelf();
    bool HasTriggedDestroy() const { return m_HasTriggedDestroy; }

private:
    bool m_HasTriggedDestroy = false;
};

// Draws a stroke while drawing: a line (a copy of the line template, under the pen) through the
// pen point's world positions, each at least MIN_LINE_SEGMENT from the last once the stroke has
// two. When drawing ends the stroke is let go into the world and goes lineLifeTime later.
class LinePen : public BasePen {
public:
    static constexpr float MIN_LINE_SEGMENT = 0.01f;

    // A view template whose object holds a LineRenderer.
    std::string lineTemplate;
    engine::Ref<engine::Transform> penPoint;
    float lineWidth = 0.005f;
    float lineLifeTime = 8.0f;

    void Update() override;
    void CreateColoredLine();
    void Draw(const engine::Vector3& pos);
    void DelayClearLine();

    const engine::Ref<engine::SceneObject>& lineObject() const { return m_LineRendererObj; }
    const std::vector<engine::Vector3>& points() const { return m_WorldPosList; }

private:
    engine::Ref<engine::SceneObject> m_LineRendererObj;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<engine::Vector3> m_WorldPosList;
};

// Plays its particle systems while drawing; stopping ends their emission and lets the emitted
// particles live out their time.
class ParticlePen : public BasePen {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Update() override;
    void PlayAllParticles();
    void StopAllParticles();
};

// Drives a pen from a tracked hand while hand tracking runs: the pen draws while the hand points,
// at the index finger's tip. When hand tracking does not run the pen keeps its state.
class PenCtrl : public engine::Behaviour {
public:
    HandEnum handEnum = HandEnum::RightHand;
    engine::Ref<BasePen> pen;

    void Update() override;
};

}  // namespace dirudu
