/*
 * Stores the group settings and broadcasts OnCanvasGroupChanged from its own transform when input
 * settings, enabled state or parentage change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ChangeProperty.h"

namespace engine {

void CanvasGroup::Notify() { UIBehaviour::Broadcast(transform().Get(), &UIBehaviour::OnCanvasGroupChanged); }

// Sends no broadcast: CanvasRenderer::GetInheritedAlpha reads the alpha afresh whenever it is
// asked.
void CanvasGroup::SetAlpha(float value) { m_Alpha = Mathf::Clamp01(value); }

void CanvasGroup::SetInteractable(bool value)
{
    if (ChangeProperty(m_Interactable, value))
        Notify();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (ChangeProperty(m_BlocksRaycasts, value))
        Notify();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (ChangeProperty(m_IgnoreParentGroups, value))
        Notify();
}

// The answer is the same for any point and camera; the group has no shape of its own.
bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Ref<Camera>&) { return m_BlocksRaycasts; }

void CanvasGroup::OnEnable() { Notify(); }
void CanvasGroup::OnDisable() { Notify(); }
void CanvasGroup::OnTransformParentChanged() { Notify(); }

} // namespace engine
