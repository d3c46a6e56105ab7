#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// A selection frame around a box collider: eight corner markers on the collider's vertices.
// With sprite renderers the markers fade (in over 0.6 s, out over 0.3 s, from wherever the alpha
// stands); without them the corner objects are switched on and off.
class SelectBoxUI : public engine::Behaviour {
public:
    // Vertex order (c the collider's centre, s its size, local to the collider): 0 (+x, -y, +z),
    // 1 (-x, -y, +z), 2 (-x, -y, -z), 3 (+x, -y, -z), then 4 to 7 the same at +y; each ± s/2.
    std::array<engine::Ref<engine::Transform>, 8> corners;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenders;

    // Follows the collider (the box becomes its child, keeping its world pose) and fits the
    // markers; a null collider is refused with an error.
    void BindCollider(const engine::Ref<engine::BoxCollider>& bc, bool isVisible);
    // Forgets the collider, leaves the box where it is without a parent, and hides it.
    void UnbindCollider();
    void SetVisible(bool isVisible);
    // Re-fits the markers; call it after the collider changed size.
    void UpdateCorners();
    // The collider's eight vertices in world space, in the order above; zeros without a collider.
    std::array<engine::Vector3, 8> GetBoxColliderVertexPositions() const;

    bool isVisible() const { return m_Visible; }
    float targetAlpha() const { return m_TargetAlpha; }
    const engine::Ref<engine::BoxCollider>& boundCollider() const { return m_BoxCollider; }

    void OnEnable() override;

private:
    void UpdateRenderers();
    bool HasRenderers() const;

    engine::Ref<engine::BoxCollider> m_BoxCollider;
    bool m_Visible = false;
    float m_TargetAlpha = 0.0f;
};

}  // namespace dirudu
