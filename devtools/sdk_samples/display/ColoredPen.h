#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// A pen held by the controller: while TRIGGER is held it draws a stroke through its tip, a new
// point each time the tip has moved 0.01 m; strokes stay in the scene. The laser and reticle
// are hidden while it lives.
class ColoredPen : public engine::Behaviour {
public:
    static constexpr float MIN_LINE_SEGMENT = 0.01f;

    // The template of a stroke (a line renderer), and the pen's tip.
    std::string lineRendererPrefab;
    engine::Ref<engine::Transform> penPoint;

    void Start() override;
    void Update() override;

    void CreateColoredLine();
    void Draw();

    bool isPickedUp() const { return m_IsPickedUp; }
    void SetPickedUp(bool value) { m_IsPickedUp = value; }
    engine::Ref<engine::LineRenderer> currentLine() const { return m_LineRenderer; }

private:
    engine::Ref<engine::SceneObject> m_LineRendererObj;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<engine::Vector3> m_WorldPosList;
    bool m_IsDrawing = false;
    bool m_IsPickedUp = true;
};

}  // namespace dirudu
