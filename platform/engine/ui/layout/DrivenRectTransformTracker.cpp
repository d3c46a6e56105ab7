#include "engine/ui/layout/DrivenRectTransformTracker.h"

namespace engine {

void DrivenRectTransformTracker::Add(Object* driver, const Ref<RectTransform>& rectTransform,
                                     DrivenTransformProperties properties)
{
    if (!rectTransform)
        return;
    rectTransform->m_DrivenByObject = Ref<Object>(driver);
    rectTransform->m_DrivenProperties = rectTransform->m_DrivenProperties | properties;
    m_Tracked.push_back(rectTransform);
}

void DrivenRectTransformTracker::Clear()
{
    for (auto& rt : m_Tracked) {
        if (rt) {
            rt->m_DrivenByObject = Ref<Object>();
            rt->m_DrivenProperties = DrivenTransformProperties::None;
        }
    }
    m_Tracked.clear();
}

} // namespace engine
