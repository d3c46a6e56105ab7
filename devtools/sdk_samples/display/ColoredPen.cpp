/*
 * Collects the tip's world positions into one line renderer per stroke for as long as the pen is
 * held and the trigger is down. Letting go only forgets the current renderer and its points, so
 * the finished line stays and the next press starts a new one.
 */
#include "devtools/sdk_samples/display/ColoredPen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/templates/Templates.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void ColoredPen::Start() {
    ZVInput::SetLaserVisualActive(false);
    ZVInput::SetReticleVisualActive(false);
}

void ColoredPen::Update() {
    m_IsDrawing = m_IsPickedUp && ZVInput::GetButton(ControllerButton::TRIGGER);
    if (!m_IsDrawing) {
        m_LineRendererObj = {};
        m_LineRenderer = {};
        m_WorldPosList.clear();
        return;
    }
    if (!m_LineRenderer) CreateColoredLine();
    if (!m_LineRenderer || !penPoint) return;
    const engine::Vector3 point = penPoint->position();
    // The first two points are taken at any distance; from the third on, a tip within 0.01 of the
    // last point adds nothing.
    if (m_WorldPosList.size() >= 2 && engine::Vector3::Distance(point, m_WorldPosList.back()) < MIN_LINE_SEGMENT) return;
    m_WorldPosList.push_back(point);
    Draw();
}

void ColoredPen::CreateColoredLine() {
    m_LineRendererObj = engine::Templates::Instantiate(lineRendererPrefab, transform());
    if (!m_LineRendererObj) return;
    // The registered stroke template is inactive, so the clone has to be switched on.
    m_LineRendererObj->SetActive(true);
    m_LineRenderer = m_LineRendererObj->GetComponent<engine::LineRenderer>();
    if (!m_LineRenderer) return;
    // The points are world positions, so the parent's own transform must not be applied to them.
    m_LineRenderer->SetUseWorldSpace(true);
    m_LineRenderer->SetNumCapVertices(8);
    m_LineRenderer->SetNumCornerVertices(8);
    m_LineRenderer->SetStartWidth(0.01f);
    m_LineRenderer->SetEndWidth(0.01f);
}

void ColoredPen::Draw() {
    if (m_LineRenderer) m_LineRenderer->SetPositions(m_WorldPosList);
}

}  // namespace dirudu
