/*
 * Keeps one page's groups in order and moves them to their places on the cylinder. Methods that
 * change the row edit the chain and mark the page dirty; LateUpdate then runs Layout once, however
 * many changes came before it. A group that no longer fits is handed back to the caller, and size
 * changes go out through OnPageOutOfSize, so the holder of the pages decides where groups move.
 * The active group, if set, is the fixed point of the layout.
 */
#include "home/icons/pages/PageItem.h"

#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/AppIcon.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageScrolleView.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {
namespace {

const engine::Vector3 kGodPosition(100000.0f, 100000.0f, 100000.0f);

engine::Quaternion AboutUp(float degrees) { return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up); }

}  // namespace

// Treats the group as a flat panel touching the cylinder at its middle: width 2 at radius 2 gives
// atan(0.5), about 26.6 degrees.
float PageItem::HalfAngle(float width, float radius) {
    return std::atan((width / 2.0f) / radius) * engine::Mathf::Rad2Deg;
}

void PageItem::Init(float w, float h, float space, const engine::Ref<engine::Transform>& center, float r, int page) {
    if (isInit) return;
    isInit = true;
    Width = w;
    Height = h;
    groupItemSpace = space;
    centerTran = center;
    radius = r;
    pageIndex = page;
    m_GroupLinkedList.Clear();
    if (m_BackGroundRegion) m_BackGroundRegion->transform()->SetLocalScale(engine::Vector3(w, h, 1.0f));
    RefreshUIByEditorMode(IconGroupMediator::IsIconEditorMode());
}

// Replaces the row without a fullness check, so the caller must pass groups that fit. An empty
// list leaves the present row as it is.
void PageItem::FillData(const std::vector<GroupBase*>& groupItems) {
    if (groupItems.empty()) return;
    m_GroupLinkedList.Clear();
    for (GroupBase* group : groupItems) {
        if (!group) continue;
        group->transform()->SetParent(transform(), false);
        m_GroupLinkedList.AddAfter(group);
        group->pageIndex = pageIndex;
        group->onSizeChanged = [this](GroupBase* changed) { OnGroupSizeChanged(changed); };
    }
    SetDirty();
}

// A held group trades places with the one at the index. On a full page the tail leaves to make
// room, unless the new group would itself become the tail: then it is refused. Null comes back
// both when nothing had to leave and when the insertion was refused.
GroupBase* PageItem::Insert(GroupBase* group, int index, bool mark) {
    if (index < -1 || index >= Count()) {
        engine::Debug::LogError("Can not insert to index:" + std::to_string(index));
        return nullptr;
    }
    if (!group) return nullptr;
    group->onSizeChanged = [this](GroupBase* changed) { OnGroupSizeChanged(changed); };
    GroupBase* left = nullptr;
    if (group->pageIndex == pageIndex && HasGroup(group)) {
        if (index >= 0) Swap(GroupAt(index), group);
    } else if (isFull(group->Width())) {
        if (index == Count() - 1) {
            engine::Debug::LogError("Current page is full, Can not insert to index:" + std::to_string(index));
            return nullptr;
        }
        left = RemoveFromCurrentPage(Count() - 1);
        // Must run before the insertion, while the index still names the neighbour that is to keep
        // its place.
        MarkActiveIndex(index);
        m_GroupLinkedList.InsertAfter(index, group);
    } else {
        if (mark) MarkActiveIndex(index);
        m_GroupLinkedList.InsertAfter(index, group);
    }
    group->transform()->SetParent(transform(), true);
    group->transform()->SetLocalScale(engine::Vector3::one);
    group->pageIndex = pageIndex;
    SetDirty();
    if (left) MoveToGod(left->transform());
    return left;
}

GroupBase* PageItem::RemoveFromCurrentPage(int index) {
    if (index < 0 || index >= Count()) {
        engine::Debug::LogError("[PageItem] DeleteFromCurrentPage: Can not delete to index " + std::to_string(index));
        return nullptr;
    }
    GroupBase* group = GroupAt(index);
    m_GroupLinkedList.RemoveAt(index);
    if (m_ActiveGroup == group) m_ActiveGroup = nullptr;
    group->pageIndex = -1;
    MoveToGod(group->transform());
    SetDirty();
    return group;
}

bool PageItem::Delete(GroupBase* group) {
    if (!HasGroup(group)) {
        if (group) engine::Debug::LogError("Can not Delete to index:" + std::to_string(group->Index));
        return false;
    }
    // The group leaves the chain before it shrinks, because Layout kills the tweens of the groups
    // in the chain and would stop the shrinking and with it the destruction.
    m_GroupLinkedList.Remove(m_GroupLinkedList.TryGetNodeByValue(group));
    group->pageIndex = -1;
    group->onSizeChanged = nullptr;
    ResetActiveGroup();
    engine::Ref<engine::SceneObject> object = group->sceneObject();
    tween::TweenManager::Kill(group->transform());
    // The page or the object may be gone when the tween ends, so the callback checks both.
    engine::Ref<PageItem> self(this);
    tween::Scale(group->transform(), 0.0f, DELETE_DURATION).OnComplete([object, self] {
        if (object) engine::Object::Destroy(object);
        if (self) self->SetDirty();
    });
    SetDirty();
    return true;
}

void PageItem::Swap(GroupBase* oldgroup, GroupBase* newgroup) {
    m_GroupLinkedList.Swap(m_GroupLinkedList.TryGetNodeByValue(oldgroup), m_GroupLinkedList.TryGetNodeByValue(newgroup));
    SetDirty();
}

void PageItem::MarkActiveIndex(int index) {
    if (!IconGroupMediator::IsIconEditorMode() || isEmpty()) return;
    if (!m_PageScrolleView || m_PageScrolleView->currentPageIndex() != pageIndex) return;
    // Index -1 stands for the front, so the present first group is the one to hold still.
    m_ActiveGroup = GroupAt(index < 0 ? 0 : index);
}

int PageItem::GetIndexInPage(GroupBase* group) const {
    int i = 0;
    for (GroupBase* held : m_GroupLinkedList.ToArray()) {
        if (held == group) return i;
        ++i;
    }
    return -1;
}

GroupBase* PageItem::GroupAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_GroupLinkedList[index];
}

// Counts one gap fewer than groups: three groups of half angle 5 with gap 2 give 3 * 12 - 2 = 34
// degrees.
float PageItem::totalPageAngle() const {
    if (isEmpty()) return 0.0f;
    float total = 0.0f;
    for (auto node = m_GroupLinkedList.Head(); node; node = node->Next())
        total += 2.0f * HalfAngle(node->Item()->Width(), radius) + groupItemSpace;
    return total - groupItemSpace;
}

// Asks if one more group of this width and its gap would overflow: a row of 34, a new group of 10
// and a gap of 2 need 46 degrees, too much for a page of 40. An exact fit is not full.
bool PageItem::isFull(float w) const {
    return totalPageAngle() + 2.0f * HalfAngle(w, radius) + groupItemSpace > maxPageAngle();
}

void PageItem::RefreshUIByEditorMode(bool flag) {
    if (m_BackGroundRegion) m_BackGroundRegion->SetActive(flag && isEmpty());
}

void PageItem::RefreshParam(float w, float h, float space, float r) {
    Width = w;
    Height = h;
    groupItemSpace = space;
    radius = r;
    if (m_BackGroundRegion) m_BackGroundRegion->transform()->SetLocalScale(engine::Vector3(w, h, 1.0f));
    SetDirty();
}

void PageItem::Fade(float alpha) {
    for (auto node = m_GroupLinkedList.Head(); node; node = node->Next()) node->Item()->Fade(alpha);
}

void PageItem::MoveToGod(const engine::Ref<engine::Transform>& transform) {
    if (transform) transform->SetPosition(kGodPosition);
}

void PageItem::PrintGroupIndex() const {
    std::string line = "groups:";
    for (GroupBase* group : m_GroupLinkedList.ToArray()) line += std::to_string(group->Index) + " ";
    engine::Debug::Log(line);
}

void PageItem::RerangeGroupEditor() {
    if (!isInit) Init(Width, Height, groupItemSpace, centerTran, radius, 0);
    std::vector<GroupBase*> groups;
    for (const engine::Ref<GroupBase>& group : sceneObject()->GetComponentsInChildren<GroupBase>(true))
        groups.push_back(group.Get());
    FillData(groups);
}

// A full page whose last group changed raises nothing, so that group is not pushed off by its own
// growth. The test with width 0 still counts one gap.
void PageItem::OnGroupSizeChanged(GroupBase* group) {
    const bool full = isFull(0.0f);
    if (!full || group != GroupAt(Count() - 1)) OnPageOutOfSize.Invoke(this, full);
    SetDirty();
}

void PageItem::Layout() {
    // The page's origin lies on the cylinder and its axis at -f, so poses are worked out around
    // the axis and then shifted by -f.
    const engine::Vector3 f(0.0f, 0.0f, radius);
    const std::vector<GroupBase*> groups = m_GroupLinkedList.ToArray();
    std::vector<engine::Vector3> positions(groups.size());
    std::vector<engine::Quaternion> rotations(groups.size());
    float angle = -totalPageAngle() / 2.0f;
    int active = -1;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const float half = HalfAngle(groups[i]->Width(), radius);
        // Steps from centre to centre: for three groups of half angle 5 and gap 2 the walk starts
        // at -17 and gives -12, 0 and 12 degrees.
        angle += i == 0 ? half : HalfAngle(groups[i - 1]->Width(), radius) + half + groupItemSpace;
        const engine::Vector3 out = AboutUp(angle) * f;
        positions[i] = out - f;
        rotations[i] = engine::Quaternion::LookRotation(out, engine::Vector3::up);
        if (groups[i] == m_ActiveGroup) active = static_cast<int>(i);
    }
    if (active >= 0) {
        // Turn the whole row about the axis so the active group keeps its present place.
        const engine::Quaternion q = groups[active]->transform()->localRotation() * engine::Quaternion::Inverse(rotations[active]);
        // If the active group stands at 12 degrees and its new place is 0, each group turns by 12,
        // and the row is off centre until the active group is reset.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            positions[i] = q * (positions[i] + f) - f;
            rotations[i] = q * rotations[i];
        }
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i]->IsFirstInPage = i == 0;
        // A lone group counts as first but not as last.
        groups[i]->IsLastInPage = i != 0 && i + 1 == groups.size();
        const engine::Ref<engine::Transform> t = groups[i]->transform();
        tween::TweenManager::Kill(t);
        tween::LocalMove(t, positions[i], LAYOUT_DURATION);
        tween::LocalRotateQuaternion(t, rotations[i], LAYOUT_DURATION);
    }
    // The anchor stands one degree past the row's right edge: a row of 34 gives 17 + 1 = 18.
    const float a = totalPageAngle() / 2.0f + 1.0f;
    const engine::Vector3 out = AboutUp(a) * f;
    OnRightAnchorUpdate.Invoke(engine::Pose(out - f + engine::Vector3::up * (Height / 2.0f),
                                            engine::Quaternion::LookRotation(out, engine::Vector3::up)),
                               pageIndex);
    RefreshUIByEditorMode(IconGroupMediator::IsIconEditorMode());
    m_IsDirty = false;
}

void PageItem::LateUpdate() {
    if (m_IsDirty) Layout();
}

void PageItem::OnEnable() {
    engine::Ref<PageItem> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool on) {
        if (self) self->RefreshUIByEditorMode(on);
    });
    EventCenter::Instance()->AddEventListener(AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &PageItem::OnDropIcon));
}

void PageItem::OnDisable() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &PageItem::OnDropIcon));
}

void PageItem::OnDropIcon(const std::any&, const EventCenter::Args&) {
    // With no group held still, the next layout centres the row again.
    ResetActiveGroup();
    SetDirty();
}

}  // namespace dirudu
