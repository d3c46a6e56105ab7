#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dirudu {

// The catalogue's icon objects, reused between fillings of its view.
class RURirAppIconPool {
public:
    // An idle icon hung under the parent and switched on, or a new one.
    engine::Ref<engine::SceneObject> Get(const engine::Ref<engine::Transform>& parent);
    // Back to the idle ones, switched off; none or a destroyed one is ignored.
    void Release(const engine::Ref<engine::SceneObject>& icon);
    int IdleCount() const { return static_cast<int>(m_Idle.size()); }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Idle;
};

}  // namespace dirudu
