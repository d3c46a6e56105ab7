#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu::photo {

class LoopScrollView;

// One child of a loop scroll view.
class LoopScrollItem {
public:
    virtual ~LoopScrollItem() = default;
    virtual engine::Ref<engine::Transform> transform() const = 0;
};

using LoopScrollItems = std::vector<std::shared_ptr<LoopScrollItem>>;

// What makes, fills and cleans a loop scroll view's children.
class LoopScrollViewDelegate {
public:
    virtual ~LoopScrollViewDelegate() = default;
    virtual void ReloadItem(LoopScrollView& scrollView, LoopScrollItem& item, int index) = 0;
    virtual void CreateItem(LoopScrollView& scrollView, const engine::Ref<engine::Transform>& parent, int count,
                            LoopScrollItems& ownerList) = 0;
    virtual void CleanItem(LoopScrollView& scrollView, LoopScrollItems& itemList) = 0;
};

// A recycling grid over a scroll view: only enough children to cover the viewport and two spare rows
// (columns); a child that scrolls more than half a loop length from the viewport's centre jumps to the
// loop's other end and is filled with the item that belongs there. Main thread.
class LoopScrollView {
public:
    static constexpr const char* CONFIGURATION_ERROR = "不能设置为纵横向都可以滑动,请检查ScrollRect和GridLayout配置";

    explicit LoopScrollView(engine::Ref<engine::SceneObject> go);
    ~LoopScrollView();
    LoopScrollView(const LoopScrollView&) = delete;
    LoopScrollView& operator=(const LoopScrollView&) = delete;

    engine::Ref<engine::SceneObject> GO;
    LoopScrollViewDelegate* m_ScrollViewDelegate = nullptr;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::GridLayoutGroup> m_GridLayoutGroup;
    engine::Ref<engine::RectTransform> m_GridLayoutRectTransform;
    // A child's own design size; zero: the children take the grid's cell size at scale 1.
    engine::Vector2 ElementSize;
    int m_MaxCount = 0;
    float extents = 0.0f;
    engine::Vector2 m_ScrollRectSize;
    std::array<engine::Vector3, 4> m_ScrollRectConners{};

    void Init();
    void InitContentSize(int count, LoopScrollViewDelegate* scrollViewDelegate, bool keepLast);
    void MoveToIndex(int index);
    void ReloadData(LoopScrollItem& item, int index);
    int GetDataIndex(const engine::Vector3& childLocalPos) const;
    void InitListData();
    void ResetChildPosition();
    void CreateChildren(const engine::Ref<engine::Transform>& parent, int childCount);
    void OnDragHandle(engine::Vector2 delta);
    void OnChangeBar() { OnDragHandle(engine::Vector2()); }
    void CleanContent();
    const LoopScrollItems& ChildList() const { return m_ChildList; }

private:
    bool IsVertical() const;
    bool IsHorizontal() const;
    void PlaceChild(LoopScrollItem& item, int slot) const;

    LoopScrollItems m_ChildList;
    engine::EventToken m_ScrollToken = 0;
    bool m_Listening = false;
};

}  // namespace dirudu::photo
