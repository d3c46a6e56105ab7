#include "apps/share/ui/DisplayScale.h"

#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"

namespace dirudu {

void DisplayScale::OnEnable() {
    for (const engine::Ref<engine::Transform>& target : m_Tragets) {
        if (!target) continue;
        target->SetLocalScale(m_OrgScale);
        tween::Scale(target, m_EndScale, m_DoDuration);
    }
}

}  // namespace dirudu
