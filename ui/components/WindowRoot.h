#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// Names the object of a view template under which its windows are placed.
class WindowRoot : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_WindowRoot;

    const engine::Ref<engine::SceneObject>& GetRoot() const { return m_WindowRoot; }
};

}  // namespace dirudu
