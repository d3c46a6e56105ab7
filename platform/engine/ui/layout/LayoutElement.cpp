#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty()
{
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (ChangeProperty(m_IgnoreLayout, value))
        SetDirty();
}

#define DIRUDU_ELEMENT_SETTER(Name, member, Type)                                                                     \
    void LayoutElement::Set##Name(Type value)                                                                         \
    {                                                                                                                 \
        if (ChangeProperty(member, value))                                                                            \
            SetDirty();                                                                                               \
    }

DIRUDU_ELEMENT_SETTER(MinWidth, m_MinWidth, float)
DIRUDU_ELEMENT_SETTER(MinHeight, m_MinHeight, float)
DIRUDU_ELEMENT_SETTER(PreferredWidth, m_PreferredWidth, float)
DIRUDU_ELEMENT_SETTER(PreferredHeight, m_PreferredHeight, float)
DIRUDU_ELEMENT_SETTER(FlexibleWidth, m_FlexibleWidth, float)
DIRUDU_ELEMENT_SETTER(FlexibleHeight, m_FlexibleHeight, float)
DIRUDU_ELEMENT_SETTER(LayoutPriority, m_LayoutPriority, int)

#undef DIRUDU_ELEMENT_SETTER

void LayoutElement::OnEnable() { SetDirty(); }

void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(transform().As<RectTransform>()); }

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

} // namespace engine
