/*
 * Answers what size a rectangle asks for by scanning its components and picking one value per
 * property. The width, height and axis getters all funnel into the one GetLayoutProperty scan,
 * differing in the property they read. Nothing is cached, so each call reflects the components'
 * current state.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

// Example: priority 0 reports 50, then priority 1 reports -1, then another priority 1 reports 30.
// The -1 is skipped and the result is 30, since a higher priority beats a larger value.
float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect,
                                       float (*property)(ILayoutElement&), float defaultValue,
                                       ILayoutElement*& source)
{
    source = nullptr;
    // A null rectangle gives 0, not defaultValue.
    if (!rect)
        return 0.0f;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    SceneObject* obj = rect->sceneObjectPtr();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i).Get();
        auto* element = uicast::As<ILayoutElement>(c);
        if (element == nullptr)
            continue;
        if (auto* b = uicast::As<Behaviour>(c); b && !b->isActiveAndEnabled())
            continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority)
            continue;
        const float v = property(*element);
        // Negative means the element has no say. Skipping before maxPriority is raised lets a
        // lower priority still supply the value.
        if (v < 0.0f)
            continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
            source = element;
        } else if (v > value) {
            // On an exact tie the earlier component stays the source.
            value = v;
            source = element;
        }
    }
    return value;
}

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect,
                                       float (*property)(ILayoutElement&), float defaultValue)
{
    ILayoutElement* source = nullptr;
    return GetLayoutProperty(rect, property, defaultValue, source);
}

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect)
{
    return GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect)
{
    // The two lookups are independent and may be won by different elements. A min of 80 with a
    // preferred of 50 gives 80.
    return std::max(GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                    GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect)
{
    return GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect)
{
    return GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect)
{
    return std::max(GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                    GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect)
{
    return GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, int axis)
{
    // Axis 0 is width; any other value is taken as height.
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, int axis)
{
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, int axis)
{
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace engine
