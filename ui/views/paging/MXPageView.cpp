/*
 * Keeps a scroll view's content resting on one selected page. Init prepares the scroll view and
 * its layout, InitializationPage sizes and counts the children, and Compute turns selectPage into
 * a target position that Update eases toward. Page changes set selectPage and then go through
 * Compute, which clamps it and informs the bar. While the focus receiver is dragging, Update
 * leaves the position alone, and the end of the drag decides whether to turn a page.
 */
#include "ui/views/paging/MXPageView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {

void MXPageView::Awake() { Init(); }

// The value is stored even without a scroll view, and Init applies it once one is found.
void MXPageView::SetInteractable(bool value) {
    _interactable = value;
    if (m_ScrollRect) m_ScrollRect->SetHorizontal(value);
}

// The flag is set before the checks, so a failed set-up is final: m_ScrollRect stays empty,
// Content() answers null and the other methods fall through their null checks.
void MXPageView::Init() {
    if (inited) return;
    inited = true;
    m_ScrollRect = GetComponent<engine::ScrollRect>();
    if (!m_ScrollRect || !m_ScrollRect->enabled() || !m_ScrollRect->content()) {
        engine::Debug::LogWarning("PageView Component Need Activity ScrollRect !");
        m_ScrollRect = {};
        SetEnabled(false);
        return;
    }
    m_ScrollRect->SetVertical(false);
    m_ScrollRect->SetHorizontal(_interactable);
    const engine::Ref<engine::SceneObject> content = m_ScrollRect->content()->sceneObject();
    // Fresh ones, so that no setting from the scene fights the page layout.
    if (auto fitter = content->GetComponent<engine::ContentSizeFitter>()) engine::Object::DestroyImmediate(fitter);
    // Removed immediately because the replacement is added to the same object just below; a
    // deferred destroy would leave two groups there for the rest of the frame.
    if (auto group = content->GetComponent<engine::HorizontalLayoutGroup>()) engine::Object::DestroyImmediate(group);
    auto group = content->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(true);
    // Width is left to InitializationPage, which gives the pages the viewport's width; a group
    // that controlled it would overwrite that.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(engine::TextAnchor::UpperLeft);
    auto fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    if (scrollViewFocusReceiver)
        m_ScrollEndToken = scrollViewFocusReceiver->OnScrollEnd.Subscribe([this](engine::Vector2 speed) { OnScrollEnd(speed); });
}

// The subscribed lambda captures this, so it must be gone before the view is. Token 0 means
// nothing was subscribed.
void MXPageView::OnDestroy() {
    if (scrollViewFocusReceiver && m_ScrollEndToken != 0) scrollViewFocusReceiver->OnScrollEnd.Unsubscribe(m_ScrollEndToken);
    m_ScrollEndToken = 0;
}

engine::Ref<engine::RectTransform> MXPageView::Content() const {
    return m_ScrollRect ? m_ScrollRect->content() : engine::Ref<engine::RectTransform>();
}

void MXPageView::Update() {
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content) return;
    // The count is stored only after a successful layout, so while the viewport has no size this
    // tries again the next frame.
    if (totalPage != content->childCount()) InitializationPage();
    if (scrollViewFocusReceiver) scrollViewFocusReceiver->ScrollLimitOffset = ScrollLimitOffset();
    isDrag = scrollViewFocusReceiver && scrollViewFocusReceiver->IsUpdateScrolling();
    if (isDrag || totalPage <= 0) return;
    const engine::Vector3 position = content->localPosition();
    // m_CurrentSpeed is updated by the call and carried from frame to frame; resetting it in
    // between would make the glide jerk. INFINITY leaves the speed uncapped.
    const float x = engine::Mathf::SmoothDamp(position.x, m_TargetHorizontalPosition, m_CurrentSpeed, m_SmoothTime,
                                              INFINITY, engine::Time::deltaTime());
    // Writes only on a real change, and pulls y and z back to 0 if something moved them.
    if (x != position.x || position.y != 0.0f || position.z != 0.0f)
        content->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
}

void MXPageView::InitializationPage() {
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content) return;
    // Without a viewport of its own, the scroll view's own rectangle sets the page size.
    const engine::Ref<engine::RectTransform> viewport =
        m_ScrollRect->viewport() ? m_ScrollRect->viewport() : GetComponent<engine::RectTransform>();
    m_RectSize = viewport ? viewport->rect().Size() : engine::Vector2();
    if (!HasSize()) return;
    for (int i = 0; i < content->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = content->GetChild(i);
        // A new layout also shows pages that were switched off.
        child->sceneObject()->SetActive(true);
        if (auto rect = child->sceneObject()->GetComponent<engine::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_RectSize.x);
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_RectSize.y);
        }
    }
    totalPage = content->childCount();
    // The bar needs its marks before Compute puts the highlight on one of them.
    if (m_PageViewBar) m_PageViewBar->UpdatePageCount(totalPage);
    Compute();
}

// With pages 400 wide and three of them, selectPage 5 becomes 2 and the target -800. Before the
// first layout there is no size, so a requested page is kept as it is and clamped once the pages
// are counted.
void MXPageView::Compute() {
    if (!HasSize()) return;
    selectPage = totalPage < 1 ? 0 : std::clamp(selectPage, 0, totalPage - 1);
    m_TargetHorizontalPosition = -m_RectSize.x * static_cast<float>(selectPage);
    if (m_PageViewBar) m_PageViewBar->OnCurrentPageChanged(selectPage);
}

// A base of 0.2 gives 0.05 with four pages; one page or none uses the base undivided, which also
// avoids dividing by zero.
float MXPageView::ScrollLimitOffset() const {
    return totalPage < 2 ? baseScrollLimitOffset : baseScrollLimitOffset / static_cast<float>(totalPage);
}

// With pages 400 wide, page 1 selected and limit 0.1, the content rests at -400 and may stray by
// 40. Released at -460 the distance is 60, so page 2 follows; at -340 it is -60, so page 0; at
// -430 the page stays. At either end Compute clamps the step away.
void MXPageView::OnScrollEnd(engine::Vector2) {
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content || !HasSize()) return;
    const float distance = -m_RectSize.x * static_cast<float>(selectPage) - content->localPosition().x;
    if (std::fabs(distance) <= m_RectSize.x * limit) return;
    selectPage += distance < 0.0f ? -1 : 1;
    Compute();
}

// Runs Init first so that it also works before Awake. The bound is the live child count, not
// totalPage, so a page added this frame is found.
engine::Ref<engine::Transform> MXPageView::GetPage(int index) {
    Init();
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content || index < 0 || index >= content->childCount()) return {};
    return content->GetChild(index);
}

// An index without a page adds just one, even if it is negative or far past the end: asking for 7
// among three pages returns the new page 3.
engine::Ref<engine::Transform> MXPageView::GetOrAddPage(int index) {
    engine::Ref<engine::Transform> page = GetPage(index);
    return page ? page : AddPage();
}

engine::Ref<engine::Transform> MXPageView::AddPage() {
    Init();
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content) return {};
    const engine::Ref<engine::SceneObject> page = engine::Templates::Instantiate(m_PagePrefab, content);
    if (!page) return {};
    page->SetActive(true);
    // Laid out at once, so with a sized viewport the caller gets a page already sized and counted.
    InitializationPage();
    return page->transform();
}

engine::Ref<engine::Transform> MXPageView::GetLastPage() {
    Init();
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content || content->childCount() == 0) return {};
    return content->GetChild(content->childCount() - 1);
}

// Ignores a transform that is not a direct child of this content, so no foreign object is
// destroyed.
void MXPageView::DeletePage(const engine::Ref<engine::Transform>& page) {
    const engine::Ref<engine::RectTransform> content = Content();
    if (!page || !content) return;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i).Get() == page.Get()) {
            engine::Object::Destroy(page->sceneObject());
            return;
        }
}

void MXPageView::DeleteEmptyPages() {
    const engine::Ref<engine::RectTransform> content = Content();
    if (!content || totalPage < 2) return;
    // Collected first, so that the choice of which page to keep is made before anything is
    // destroyed.
    std::vector<engine::Ref<engine::Transform>> empty;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->childCount() == 0) empty.push_back(content->GetChild(i));
    // A view keeps one page even when every page is empty.
    if (static_cast<int>(empty.size()) == content->childCount()) empty.erase(empty.begin());
    for (const auto& page : empty) engine::Object::Destroy(page->sceneObject());
}

void MXPageView::TurnToPage(int pageIndex, bool immediately) {
    selectPage = pageIndex;
    Compute();
    if (!immediately) return;
    // Leftover speed would carry the content past the target on the next frame.
    m_CurrentSpeed = 0.0f;
    if (const engine::Ref<engine::RectTransform> content = Content())
        content->SetLocalPosition(engine::Vector3(m_TargetHorizontalPosition, 0.0f, 0.0f));
}

// The content moves left, so the index goes up; Compute holds it at the last page.
void MXPageView::MoveLeft() {
    ++selectPage;
    Compute();
}

void MXPageView::MoveRight() {
    --selectPage;
    Compute();
}

}  // namespace dirudu
