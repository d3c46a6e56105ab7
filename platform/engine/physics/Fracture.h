#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// Breaks the mesh of its object (its own mesh filter, else the first in its children) into the
// cells of a kCells x kCells x kCells grid over the mesh's bounds: each triangle goes to the cell of
// its centre, and each cell that holds any becomes a fragment object in the room (at the top of
// the scene), in the broken one's world pose and scale, drawn with its materials and falling as a
// rigid body with gravity.
// Main thread.
class Fracture : public Behaviour {
public:
    static constexpr int kCells = 2;

    // Makes the fragments of the present mesh and hides this object; the earlier fragments are
    // destroyed first. Nothing when there is no mesh with triangles.
    const std::vector<Ref<SceneObject>>& FractureObject();
    // Destroys the fragments that are still there.
    void DeleteFragments();
    const std::vector<Ref<SceneObject>>& fragments() const { return m_Fragments; }

private:
    std::vector<Ref<SceneObject>> m_Fragments;
};

}  // namespace engine
