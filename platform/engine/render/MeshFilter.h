#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh) { m_Mesh = mesh; }
    Ref<Mesh> mesh() const { return m_Mesh; }
    void SetMesh(const Ref<Mesh>& mesh) { m_Mesh = mesh; }

private:
    Ref<Mesh> m_Mesh;
};

} // namespace engine
