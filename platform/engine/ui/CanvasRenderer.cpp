/*
 * Computes the opacity a graphic inherits from canvas groups and keeps its clip rectangle in step
 * with the clipping flag.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float CanvasRenderer::GetInheritedAlpha() const
{
    float alpha = 1.0f;
    for (Transform* t = transform().Get(); t != nullptr; t = t->parentPtr()) {
        bool stop = false;
        for (const auto& group : t->sceneObjectPtr()->GetComponents<CanvasGroup>()) {
            if (!group || !group->enabled())
                continue;
            alpha *= group->alpha();
            // The loop over this object's groups still finishes, so its other groups count as
            // well. Alphas of 0.5 here and 0.8 on an ignoring parent give 0.4, whatever lies
            // above.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            break;
    }
    return alpha;
}

void CanvasRenderer::EnableRectClipping(const engine::Rect& rect)
{
    m_HasClipping = true;
    m_ClipRect = rect;
}

void CanvasRenderer::DisableRectClipping()
{
    m_HasClipping = false;
    m_ClipRect = engine::Rect();
}

} // namespace engine
