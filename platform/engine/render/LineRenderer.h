#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

// A polyline drawn as a camera-facing strip with its material: positions in world space or, with
// useWorldSpace off, in the object's space; the width and colour run from start to end. Cap
// vertices round the two ends (a half disc of that many extra vertices each) and corner vertices
// round the joints (a disc around each inner point); 0 leaves them square.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return m_Positions; }

    bool useWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool value) { m_UseWorldSpace = value; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool value) { m_Loop = value; }
    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float value) { m_WidthMultiplier = value; }
    int numCapVertices() const { return m_NumCapVertices; }
    void SetNumCapVertices(int count) { m_NumCapVertices = std::clamp(count, 0, 90); }
    int numCornerVertices() const { return m_NumCornerVertices; }
    void SetNumCornerVertices(int count) { m_NumCornerVertices = std::clamp(count, 0, 90); }
    const Color& startColor() const { return m_StartColor; }
    void SetStartColor(const Color& color) { m_StartColor = color; }
    const Color& endColor() const { return m_EndColor; }
    void SetEndColor(const Color& color) { m_EndColor = color; }

    Bounds bounds() const override;
    void CollectDraws(RenderContext& context) override;

private:
    std::vector<Vector3> m_Positions{Vector3(0, 0, 0), Vector3(0, 0, 1)};
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    int m_NumCapVertices = 0;
    int m_NumCornerVertices = 0;
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 1};
};

} // namespace engine
