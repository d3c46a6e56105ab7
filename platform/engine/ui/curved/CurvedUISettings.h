#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

enum class CurvedUIShape { CYLINDER = 0, RING = 1, SPHERE = 2, CYLINDER_VERTICAL = 3 };

// How a world-space canvas is bent: its shape and bend angle (degrees across its width, or its
// height for a vertical cylinder; 0 is flat; a negative angle bends away from the viewer), and
// whether the pointer may reach it. The canvas keeps its flat layout; CurvedUIRaycaster maps rays
// on the bent surface to it. On the canvas's object or a parent.
class CurvedUISettings : public Behaviour {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    int Angle() const { return m_Angle; }
    void SetAngle(int degrees) { m_Angle = degrees; }
    CurvedUIShape Shape() const { return m_Shape; }
    void SetShape(CurvedUIShape shape) { m_Shape = shape; }

private:
    bool m_Interactable = true;
    int m_Angle = 90;
    CurvedUIShape m_Shape = CurvedUIShape::CYLINDER;
};

}  // namespace engine
