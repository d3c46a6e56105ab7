#pragma once

#include <list>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

class IScrollViewItem;

// A recycling list over a scroll rect: `fixedCount` views made once from the item template are
// placed on the content's grid and reused while the content scrolls over `totalCount` data items;
// the view that leaves one edge moves to the other and is filled by the subscriber of
// showInfoEvent with the data index of its new place. An unrestricted scroll rect repeats the data
// endlessly; fewer data items than views hide the surplus. Scroll events in the first 0.1 s after
// Init or ReInit are dropped, so the content's resize starts no recycling. A press that moves the
// content more than 10 units, or the touch pad more than 0.08, is a drag (IsDrap), so items can
// ignore the click that ends it. Main thread.
class ScrollViewOptimizationTool : public engine::Behaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IEndDragHandler,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    enum class ScrollType { Vertical = 0, Horizontal = 1 };

    static constexpr float kInitQuietSeconds = 0.1f;
    static constexpr float kDragDistance = 10.0f;
    static constexpr float kTouchDragDistance = 0.08f;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GridLayoutGroup> layout;
    engine::Ref<engine::Scrollbar> verticalScrollbar;
    ScrollType scrollType = ScrollType::Vertical;
    int fixedCount = 0;
    // The template the views are made from; its root carries an IScrollViewItem.
    std::string itemPrefab;
    float m_ZVTouchSpeed = 1.0f;
    // The fill action: a view and the data index it is to show.
    engine::Event<IScrollViewItem&, int> showInfoEvent;

    const engine::Ref<engine::ScrollRect>& ScrollRect() const { return scrollRect; }
    const engine::Ref<engine::RectTransform>& Content() const { return content; }
    bool IsInited() const { return m_IsInited; }
    int HeadIndex() const { return headIndex; }
    int TailIndex() const { return tailIndex; }
    int TotalCount() const { return totalCount; }
    const engine::Vector2& FirstItemAnchoredPos() const { return firstItemAnchoredPos; }
    // The pool in display order.
    const std::list<engine::Ref<IScrollViewItem>>& DataLink() const { return dataLink; }

    // First set-up with a count; once set up, ReInit.
    virtual void Init(int count);
    // Back to index 0 with a new count; the content's scroll position stays.
    void ReInit(int count);
    // The count and the content's size only; the views are left as they are.
    void SetTotalCount(int count);
    void UpdateData();
    // The item becomes the first view.
    void MoveAppointPos(int itemIndex);
    void DestoryAll();
    void StopSlide();
    virtual bool IsDrap() const;
    virtual bool IsMoving() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Runs on every vertical scroll event before the views recycle.
    virtual void OnScrollVerticalExpand(const engine::Vector2& v) { (void)v; }

    void OnScroll(const engine::Vector2& v);

    int totalCount = 10;
    std::list<engine::Ref<IScrollViewItem>> dataLink;
    int headIndex = 0;
    int tailIndex = 0;
    engine::Vector2 firstItemAnchoredPos;
    bool m_IsPointDown = false;
    bool m_IsZVPointDrag = false;
    bool m_IsInited = false;
    bool m_IsDrap = false;
    engine::Vector2 m_PointDownAnchoredPosition;
    engine::Vector2 m_DownDeltaTouch;
    float m_InitTime = 0.0f;

private:
    void FindParts();
    void SetLayout();
    void SetContentSize();
    void SetContentPosition();
    void InitItem();
    void SetPos(IScrollViewItem& item, int index);
    void SetSize(IScrollViewItem& item);
    void SetShow(IScrollViewItem& item, int index);

    engine::EventToken m_ScrollToken = 0;
};

}  // namespace dirudu
