#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Turns the horizontal scroll view of its object into a row of Count equal pages with one dot
// each. The view opens on the second page; when a drag ends, the view eases to the page nearest
// to where the drag was heading, and that page becomes the current one.
class ScrollViewListener : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> content;
    int Count = 3;
    // Eased share of the remaining distance per second.
    float smooting = 1.0f;
    // How far ahead of the drag, in drag lengths, the target page is looked for.
    float sensitivity = 0.0f;
    // One per page.
    std::vector<engine::Ref<engine::SceneObject>> DotObjList;
    // The new page's index.
    engine::Event<int> OnPageChanged;

    // Jumps to the page at once; out-of-range indices are ignored.
    void pageTo(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    int currentPageIndex() const { return m_CurrentPageIndex; }
    const std::vector<float>& posList() const { return m_PosList; }
    float targethorizontal() const { return m_TargetHorizontal; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetPageIndex(int index);
    int NearestPage(float position) const;

    engine::Ref<engine::ScrollRect> m_Rect;
    std::vector<float> m_PosList;
    float m_TargetHorizontal = 0.0f;
    bool m_IsDrag = false;
    bool m_StopMove = true;
    float m_StartTime = 0.0f;
    float m_StartDragHorizontal = 0.0f;
    int m_CurrentPageIndex = -1;
};

}  // namespace dirudu
