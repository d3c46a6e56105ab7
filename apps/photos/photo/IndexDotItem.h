#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu::photo {

// One page dot of the album strip.
class IndexDotItem : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_IndexDotObj;
    engine::Ref<engine::SceneObject> m_IndexDotSelectedObj;

    void SetSelectedState(bool isSelected);
    bool IsSelected() const;
    // Destroys the dot.
    void CloseUI();
};

}  // namespace dirudu::photo
