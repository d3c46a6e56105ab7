#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"

namespace dirudu {

class GroupBase;
class MXPageViewBar;
class PageItem;

// The icon pages: an ordered list of pages standing on a vertical cylinder around the view's own
// transform (the cylinder's axis point). The current page stands in front, its neighbours in the
// slots to its left and right; groups flow on to the next page when a page runs full and back
// when it has room. Re-arranges at most once per frame, only when dirty. Main thread.
class PageScrolleView : public engine::Behaviour {
public:
    static constexpr const char* PAGE_ITEM_TEMPLATE = "IconPages/PageItem";

    engine::Event<int, int> OnPageCountChanged;

    // Template path of a page.
    std::string PageItemPrefab = PAGE_ITEM_TEMPLATE;
    engine::Ref<MXPageViewBar> PageViewBar;
    engine::Ref<engine::Transform> m_RightCornerAnchor;
    engine::Ref<engine::Transform> m_RightCenterAnchor;
    engine::Ref<engine::Transform> m_LeftCenterAnchor;
    float radius = 20.0f;
    float pageWidth = 30.0f;
    float pageHeight = 10.0f;
    float groupSpace = 1.0f;
    float angleSpace = 15.0f;
    int cachePageCount = 3;
    engine::Ref<engine::SceneObject> maskleft;
    engine::Ref<engine::SceneObject> maskright;

    void FillData(const std::vector<GroupBase*>& groups);
    bool Insert(int pageid, int index, GroupBase* group);
    void Insert(GroupBase* destiny, GroupBase* source);
    void InsertToTail(GroupBase* source);
    void Delete(GroupBase* group);

    PageItem* CreateAPage(int pageindex);
    PageItem* CreateAPageAtEnd() { return CreateAPage(static_cast<int>(pageList.size())); }
    void AddPage(const std::vector<GroupBase*>& groups);
    void DeletePage(int index);
    void DeletePage(PageItem* page);

    void MoveToNextPage();
    void MoveToLastPage();
    bool IsPageFull(int pageid, float width) const;
    bool IsIndexValid(int index) const { return index >= 0 && index < static_cast<int>(pageList.size()); }
    PageItem* currentPage() const { return IsIndexValid(m_CurrentPageIndex) ? pageList[m_CurrentPageIndex] : nullptr; }
    PageItem* GetPage(int index) const { return IsIndexValid(index) ? pageList[index] : nullptr; }
    int currentPageIndex() const { return m_CurrentPageIndex; }
    int PageCount() const { return static_cast<int>(pageList.size()); }
    float anglePercent() const { return m_AnglePercent; }
    bool isEmpty() const { return pageList.empty(); }
    bool isMoving() const { return m_isMoving; }
    void SetIsMoving(bool moving);
    bool isDirty() const { return m_IsDirty; }
    const std::vector<engine::Pose>& PoseInViewList() const { return m_PoseInViewList; }

    void ActiveMask(bool flag);
    void ActivePage(bool flag);
    void FadePage(int pageid, float alpha);
    void ResetRotate();
    void Rerange();
    void SetDirty() { m_IsDirty = true; }
    float GetPageCurrentWidth() const;
    void CreateMask() {}
    void RerangeMask() {}
    // One re-arrangement: slots, empty pages, active page, rotation, dots.
    void RerangePage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void InitPoseSlots();
    void MoveTailNodeToNextPage(PageItem* page);
    void MoveNodeFromNextToTarget(int target);
    void OnPageOutOfSize(PageItem* page, bool isFull);
    void OnRightAnchorUpdate(const engine::Pose& pose, int pageid);
    void UpdateCenterAnchors();
    void OnEditorModeChanged(bool isEditorMode);
    void RaisePageCountChanged();
    // Inserts at a page and passes whatever leaves a page on to the front of the next.
    void InsertAndOverflow(int pageid, int index, GroupBase* group);

    std::vector<PageItem*> pageList;
    float m_AnglePercent = 0.0f;
    int m_CurrentPageIndex = 0;
    std::vector<engine::Pose> m_PoseInViewList;
    int pageCount = 0;
    bool mIsInitialized = false;
    bool m_IsDirty = false;
    bool m_isMoving = false;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
