#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class ILayoutElement;
class RectTransform;

// Reads the layout sizes of a rectangle from its layout elements: among the enabled elements
// the highest priority with a value (>= 0) wins, the largest value among equal priorities.
// Preferred sizes are at least the min sizes.
class LayoutUtility {
public:
    static float GetMinSize(const Ref<RectTransform>& rect, int axis);
    static float GetPreferredSize(const Ref<RectTransform>& rect, int axis);
    static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis);
    static float GetMinWidth(const Ref<RectTransform>& rect);
    static float GetPreferredWidth(const Ref<RectTransform>& rect);
    static float GetFlexibleWidth(const Ref<RectTransform>& rect);
    static float GetMinHeight(const Ref<RectTransform>& rect);
    static float GetPreferredHeight(const Ref<RectTransform>& rect);
    static float GetFlexibleHeight(const Ref<RectTransform>& rect);
    static float GetLayoutProperty(const Ref<RectTransform>& rect, float (*property)(ILayoutElement&),
                                   float defaultValue);
    static float GetLayoutProperty(const Ref<RectTransform>& rect, float (*property)(ILayoutElement&),
                                   float defaultValue, ILayoutElement*& source);
};

} // namespace engine
