#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

// Clips the renderers below it whose shader reads "_ClipMatrix" ("Unlit/Texture Clipped") to a
// rectangle of its own local x-y plane, centred on its origin: what slides out of a frame
// disappears at the frame's edge. It follows the box: the renderers are told again only when the
// box has moved or its size changed. Disabled, it clips nothing.
class ClipBox : public Behaviour {
public:
    // Width and height of the visible rectangle, in the box's local units.
    Vector2 size() const { return m_Size; }
    void SetSize(const Vector2& size) {
        m_Size = size;
        m_Applied = false;
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(bool clipping, const Matrix4x4& worldToBox);

    Vector2 m_Size{1.0f, 1.0f};
    // What the renderers were last given.
    bool m_Applied = false;
    Matrix4x4 m_WorldToBox;
};

}  // namespace engine
