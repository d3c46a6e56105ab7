#include "framework/effects/ChangeSiblingIndex.h"

#include "engine/core/Transform.h"

namespace dirudu {

void ChangeSiblingIndex::OnEnable() {
    if (m_Done) return;
    m_Done = true;
    engine::Transform* self = transform().Get();
    // Moving the child at each position to the front, in turn, reverses them.
    const int count = self->childCount();
    for (int i = 0; i < count; ++i) {
        if (engine::Ref<engine::Transform> child = self->GetChild(i)) child->SetAsFirstSibling();
    }
}

}  // namespace dirudu
