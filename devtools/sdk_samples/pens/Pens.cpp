/*
 * Moves and switches pens from a tracked hand and gives their strokes a limited life. PenCtrl sets
 * the drawing flag and the position, and each pen polls that flag in its own Update. LinePen
 * gathers points into one line object per stroke and passes the finished object to
 * DelayAutoDestroySelf; ParticlePen just starts and stops its systems.
 */
#include "devtools/sdk_samples/pens/Pens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Templates.h"
#include "sdk/core/hands/HandState.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

engine::Ref<engine::Transform> BasePen::PenTransform() const { return transform(); }

// ------------------------------------------------------------------ delayed destruction

void DelayAutoDestroySelf::Awake() {
    if (triggerDestroyOnAwake) DestroySelfWithDelay(delaySeconds);
}

void DelayAutoDestroySelf::DestroySelfWithDelay(float delayTime) {
    // The flag is set before the timer starts and never cleared, so a second call can't add
    // another timer.
    if (m_HasTriggedDestroy) return;
    m_HasTriggedDestroy = true;
    Invoke("DestroySelf", [this] { DestroySelf(); }, delayTime);
}

void DelayAutoDestroySelf::DestroySelf() { engine::Object::Destroy(sceneObject()); }

// ------------------------------------------------------------------ line pen

void LinePen::Update() {
    if (!IsDrawing()) {
        // Runs on every idle frame; after the first there is no line object left and the call
        // changes nothing.
        DelayClearLine();
        return;
    }
    if (!m_LineRendererObj) CreateColoredLine();
    const engine::Vector3 pos = penPoint ? penPoint->position() : transform()->position();
    // The second point is taken at any distance, so that a line appears at once. With points at 0
    // and 0.002, one at 0.008 is skipped (0.006 away) and one at 0.013 is kept (0.011 away).
    if (m_WorldPosList.size() >= 2 && engine::Vector3::Distance(pos, m_WorldPosList.back()) < MIN_LINE_SEGMENT) return;
    Draw(pos);
}

void LinePen::CreateColoredLine() {
    m_LineRendererObj = engine::Templates::Instantiate(lineTemplate, transform());
    // The reference stays null on failure, so the next drawing frame tries again.
    if (!m_LineRendererObj) return;
    m_LineRendererObj->SetActive(true);
    m_LineRenderer = m_LineRendererObj->GetComponent<engine::LineRenderer>();
    if (!m_LineRenderer) return;
    m_LineRenderer->SetNumCapVertices(8);
    m_LineRenderer->SetNumCornerVertices(8);
    // The width is read once per stroke; a change to lineWidth shows from the next stroke on.
    m_LineRenderer->SetStartWidth(lineWidth);
    m_LineRenderer->SetEndWidth(lineWidth);
}

void LinePen::Draw(const engine::Vector3& pos) {
    m_WorldPosList.push_back(pos);
    if (!m_LineRenderer) return;
    // The whole stroke is handed over again for each point, so the work grows with its length.
    m_LineRenderer->SetPositionCount(static_cast<int>(m_WorldPosList.size()));
    m_LineRenderer->SetPositions(m_WorldPosList);
}

void LinePen::DelayClearLine() {
    if (m_LineRendererObj) {
        // Detached from the pen, so that the finished stroke no longer follows it.
        m_LineRendererObj->transform()->SetParent(nullptr);
        m_LineRendererObj->AddComponent<DelayAutoDestroySelf>()->DestroySelfWithDelay(lineLifeTime);
    }
    // Only the pen's references are dropped; the object lives on until its timer ends, and the
    // next stroke makes its own.
    m_LineRendererObj = nullptr;
    m_LineRenderer = nullptr;
    m_WorldPosList.clear();
}

// ------------------------------------------------------------------ particle pen

void ParticlePen::Update() {
    if (IsDrawing())
        PlayAllParticles();
    else
        StopAllParticles();
}

void ParticlePen::PlayAllParticles() {
    // Called every frame while drawing, so systems already playing are left alone; empty entries
    // are skipped.
    for (const engine::Ref<engine::ParticleSystem>& system : particles)
        if (system && !system->isPlaying()) system->Play();
}

void ParticlePen::StopAllParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : particles)
        if (system && system->isPlaying()) system->Stop(false, true);
}

// ------------------------------------------------------------------ pen control

void PenCtrl::Update() {
    HandsManager& hands = ZVInput::Hands();
    if (!hands.IsRunning() || !pen) return;
    const HandState* state = hands.GetHandState(handEnum);
    // Without a state for this hand the pen also keeps its last flag and place.
    if (!state) return;
    pen->SetIsDrawing(state->currentGesture == HandGesture::Point);
    // The pen moves only while drawing and otherwise rests where the last stroke ended.
    if (pen->IsDrawing()) pen->PenTransform()->SetPosition(state->GetJointPose(HandJointID::IndexTip).position);
}

}  // namespace dirudu
