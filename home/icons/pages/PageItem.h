#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "foundation/collections/DoubleLinkedMap.h"
#include "foundation/dispatch/Delegate.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class GroupBase;
class PageScrolleView;

// One page of the icon pages: an ordered row of groups placed side by side along the page
// cylinder and centred on the page. The group the user works beside stays still while groups
// are inserted next to it; an insertion into a full page pushes the last group out to the caller.
// Lays itself out in the late update of a frame in which it is dirty. Main thread.
class PageItem : public engine::Behaviour {
public:
    static constexpr float LAYOUT_DURATION = 0.2f;
    static constexpr float DELETE_DURATION = 0.3f;

    // The right end of the content, in the page's space.
    engine::Event<const engine::Pose&, int> OnRightAnchorUpdate;
    // The page overflows (true) or has room (false) after a group changed its size.
    engine::Event<PageItem*, bool> OnPageOutOfSize;

    // Shown only in edit mode on an empty page; scaled to the page size.
    engine::Ref<engine::SceneObject> m_BackGroundRegion;

    // The half angle, in degrees, that a width covers on a cylinder of the radius.
    static float HalfAngle(float width, float radius);

    void Init(float w, float h, float space, const engine::Ref<engine::Transform>& center, float r, int page);
    void FillData(const std::vector<GroupBase*>& groupItems);
    // Puts the group after the position (-1: in front); returns the group that had to leave.
    GroupBase* Insert(GroupBase* group, int index, bool mark);
    void InsertToTail(GroupBase* group) { Insert(group, Count() - 1, false); }
    void InsertToHead(GroupBase* group) { Insert(group, -1, false); }
    GroupBase* RemoveFromCurrentPage(int index);
    GroupBase* RemoveTailFromCurrentPage() { return RemoveFromCurrentPage(Count() - 1); }
    // Shrinks the group away and destroys it; false for a group not on the page.
    bool Delete(GroupBase* group);
    void Swap(GroupBase* oldgroup, GroupBase* newgroup);
    void MarkActiveIndex(int index);
    void ResetActiveGroup() { m_ActiveGroup = nullptr; }
    GroupBase* ActiveGroup() const { return m_ActiveGroup; }
    bool HasGroup(GroupBase* group) const { return group && m_GroupLinkedList.Contains(group); }
    int GetIndexInPage(GroupBase* group) const;
    std::vector<GroupBase*> Groups() const { return m_GroupLinkedList.ToArray(); }
    GroupBase* GroupAt(int index) const;
    int Count() const { return m_GroupLinkedList.Count(); }
    bool isEmpty() const { return Count() == 0; }
    bool isDirty() const { return m_IsDirty; }
    void SetDirty() { m_IsDirty = true; }
    void BindScrolleView(PageScrolleView* view) { m_PageScrolleView = view; }

    float totalPageAngle() const;
    float maxPageAngle() const { return 2.0f * HalfAngle(Width, radius); }
    bool isFull(float w) const;

    void RefreshUIByEditorMode(bool flag);
    void RefreshParam(float w, float h, float space, float r);
    void Fade(float alpha);
    static void MoveToGod(const engine::Ref<engine::Transform>& transform);
    void PrintGroupIndex() const;
    void RerangeGroupEditor();
    void OnGroupSizeChanged(GroupBase* group);
    // Computes the poses, flags and right anchor and starts the moves; what a dirty frame runs.
    void Layout();

    int pageIndex = 0;
    float Width = 0.0f;
    float Height = 0.0f;
    float groupItemSpace = 0.0f;
    float radius = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnDropIcon(const std::any& sender, const EventCenter::Args& args);

    DoubleLinkedMap<GroupBase*> m_GroupLinkedList;
    GroupBase* m_ActiveGroup = nullptr;
    engine::Ref<engine::Transform> centerTran;
    bool isInit = false;
    bool m_IsDirty = false;
    PageScrolleView* m_PageScrolleView = nullptr;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
