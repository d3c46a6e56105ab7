#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Records which properties of which rectangles a layout controller sets, so a rectangle
// tells who drives it (drivenByObject, drivenProperties). Clear releases them.
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
    ~DrivenRectTransformTracker() { Clear(); }

    void Add(Object* driver, const Ref<RectTransform>& rectTransform, DrivenTransformProperties properties);
    void Clear();

private:
    std::vector<Ref<RectTransform>> m_Tracked;
};

} // namespace engine
