#include "home/icons/pages/ScrolleViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/pages/PageAreaTrigger.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"

namespace dirudu {
namespace {

engine::Quaternion AboutUp(float degrees) { return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up); }

engine::Quaternion Blend(const engine::Quaternion& from, const engine::Quaternion& to, float t) {
    return engine::Quaternion::Normalize(engine::Quaternion::Lerp(from, to, t));
}

}  // namespace

std::vector<ScrolleViewController::IDisableScorllElement*>& ScrolleViewController::DisableScorllElements() {
    static std::vector<IDisableScorllElement*> elements;
    return elements;
}

void ScrolleViewController::RegistDisableScorllElement(IDisableScorllElement* element) {
    auto& elements = DisableScorllElements();
    if (element && std::find(elements.begin(), elements.end(), element) == elements.end()) elements.push_back(element);
}

void ScrolleViewController::UnRegistDisableScorllElement(IDisableScorllElement* element) {
    if (!element) return;
    auto& elements = DisableScorllElements();
    elements.erase(std::remove(elements.begin(), elements.end(), element), elements.end());
}

bool ScrolleViewController::ShouldDisableScroll() {
    for (IDisableScorllElement* element : DisableScorllElements())
        if (element->DisableControllerScroll()) return true;
    return false;
}

bool ScrolleViewController::isEnable() const {
    return m_PageAreaTrigger && m_PageAreaTrigger->isTrigger && !m_DisableTouch && !ShouldDisableScroll() &&
           !MoveablePhysicsObject::IsAnyObjectPickedUp;
}

void ScrolleViewController::Awake() {
    if (!scrolleView) scrolleView = sceneObject()->GetComponent<PageScrolleView>();
}

void ScrolleViewController::Start() {
    if (!scrolleView) return;
    const engine::Ref<engine::Transform> view = scrolleView->transform();
    m_PageAreaTrigger = PageAreaTrigger::Create(scrolleView->pageWidth, scrolleView->pageHeight, transform()->parent());
    const engine::Ref<engine::Transform> area = m_PageAreaTrigger->transform();
    area->SetPosition(view->position() + view->forward() * (scrolleView->radius + 0.1f));
    area->SetRotation(engine::Quaternion::LookRotation(view->forward(), engine::Vector3::up));
    engine::Ref<ScrolleViewController> self(this);
    m_PageCountToken = scrolleView->OnPageCountChanged.Subscribe([self](int count, int current) {
        if (self) self->OnPageCountChanged.Invoke(count, current);
    });
}

void ScrolleViewController::OnDestroy() {
    if (scrolleView && m_PageCountToken != 0) scrolleView->OnPageCountChanged.Unsubscribe(m_PageCountToken);
    m_EndTween.Kill();
}

void ScrolleViewController::LateUpdate() {
    if (!scrolleView) return;
    if (m_Ending) StepEndOfSlide();
    if (!isEnable()) {
        m_PreviousEnable = false;
        // A block breaks the slide off: it turns back.
        if (m_ScrolleTrigger) {
            m_Interrupted = true;
            if (!m_Ending) StartEndOfSlide(0.0f);
        }
        return;
    }
    if (!m_PreviousEnable) {
        startPos = ZVInput::GetTouch();
        m_LastTouch = startPos;
        cacheRotate = transform()->localRotation();
        direction = 0;
        m_ScrolleTrigger = true;
    }
    m_PreviousEnable = true;
    const bool touching = ZVInput::IsTouching();
    if (touching) {
        m_LastTouch = ZVInput::GetTouch();
        const float moveX = (m_LastTouch.x - startPos.x) * SWIPE_SCALE;
        const float moveY = (m_LastTouch.y - startPos.y) * SWIPE_SCALE;
        if (std::abs(moveX) > std::abs(moveY)) scrolleView->SetIsMoving(true);
        if (!m_Interrupted && !m_Ending) FollowFinger(moveX);
    } else if (_LastFrameTouchState) {
        // The pad reads nothing once released: the slide's length is up to the last touch.
        if (!m_Interrupted && !m_Ending) StartEndOfSlide(m_LastTouch.x - startPos.x);
        m_Interrupted = false;
        m_ScrolleTrigger = false;
    }
    _LastFrameTouchState = touching;
}

void ScrolleViewController::FollowFinger(float moveX) {
    scrolleView->ActiveMask(true);
    scrolleView->ActivePage(true);
    direction = moveX > 0.0f ? -1 : 1;
    targetQua = AboutUp(-(scrolleView->anglePercent() * static_cast<float>(direction)));
    const float t = std::min(std::abs(moveX), 1.0f);
    engine::Quaternion r = Blend(engine::Quaternion::identity, targetQua, t);
    const int current = scrolleView->currentPageIndex();
    if ((current == 0 && direction < 0) || (current == scrolleView->PageCount() - 1 && direction >= 1))
        r = Blend(engine::Quaternion::identity, r, END_RESISTANCE);
    transform()->SetLocalRotation(r * cacheRotate);
    const int ahead = direction >= 1 ? current + 1 : current - 1;
    const int behind = direction >= 1 ? current - 1 : current + 1;
    scrolleView->FadePage(ahead, t);
    scrolleView->FadePage(behind, 0.0f);
    scrolleView->FadePage(current, 0.5f + 0.5f * (1.0f - t));
}

void ScrolleViewController::StartEndOfSlide(float movement) {
    const int current = scrolleView->currentPageIndex();
    const bool turnBack = std::abs(movement) < TURN_THRESHOLD || (current == 0 && direction < 0) ||
                          (current == scrolleView->PageCount() - 1 && direction > 0) || direction == 0;
    m_Ending = true;
    m_EndTurnsOn = !turnBack;
    m_EndStart = transform()->localRotation();
    engine::Ref<ScrolleViewController> self(this);
    const engine::Quaternion target = turnBack ? cacheRotate : cacheRotate * targetQua;
    m_EndTween = tween::LocalRotateQuaternion(transform(), target, SLIDE_END_DURATION).OnComplete([self] {
        if (self) self->EndOfSlideDone();
    });
}

void ScrolleViewController::StepEndOfSlide() {
    const engine::Quaternion now = transform()->localRotation();
    const int current = scrolleView->currentPageIndex();
    if (!m_EndTurnsOn) {
        const float a0 = engine::Quaternion::Angle(m_EndStart, cacheRotate);
        const float a = engine::Quaternion::Angle(now, cacheRotate);
        if (a > engine::Mathf::Epsilon && a0 > 0.0f) {
            scrolleView->FadePage(current + 1, a / a0);
            scrolleView->FadePage(current - 1, a / a0);
            scrolleView->FadePage(current, 1.0f - a / a0);
        }
        return;
    }
    scrolleView->ActivePage(true);
    const float full = engine::Quaternion::Angle(engine::Quaternion::identity, targetQua);
    const float remaining = engine::Quaternion::Angle(now, cacheRotate * targetQua);
    if (remaining > engine::Mathf::Epsilon && full > 0.0f) {
        const float p = 1.0f - remaining / full;
        scrolleView->FadePage(direction >= 1 ? current + 1 : current - 1, p);
        scrolleView->FadePage(direction >= 1 ? current - 1 : current + 1, 1.0f - p);
    }
}

void ScrolleViewController::EndOfSlideDone() {
    // The routine ends with its tween, whatever the view does to the rotation in that frame.
    m_Ending = false;
    if (m_EndTurnsOn) {
        if (direction < 0) {
            scrolleView->MoveToLastPage();
            ClearTempPage();
        } else if (direction > 0) {
            scrolleView->MoveToNextPage();
        }
        scrolleView->ActiveMask(false);
        m_Interrupted = false;
        m_ScrolleTrigger = false;
        OnScrolleCompleted.Invoke();
    } else {
        scrolleView->SetDirty();
        m_Interrupted = false;
        m_ScrolleTrigger = false;
        scrolleView->ActiveMask(false);
        scrolleView->SetIsMoving(false);
    }
    startPos = engine::Vector2();
}

void ScrolleViewController::MoveToNext() {
    if (m_IsLock || !scrolleView || !currentPage()) return;
    if (IsCurrentPageLast()) {
        if (!IconGroupMediator::IsIconEditorMode() || IsCurrentPageEmpty()) return;
        PageItem* page = scrolleView->CreateAPageAtEnd();
        tempPage = engine::Ref<PageItem>(page);
    }
    scrolleView->ActiveMask(true);
    AnimateTurn(-scrolleView->anglePercent(), &ScrolleViewController::ArriveAtNextPage);
}

void ScrolleViewController::MoveToLast() {
    if (m_IsLock || !scrolleView || scrolleView->currentPageIndex() == 0) return;
    scrolleView->ActiveMask(false);
    AnimateTurn(scrolleView->anglePercent(), &ScrolleViewController::ArriveAtLastPage);
}

void ScrolleViewController::AnimateTurn(float angle, void (ScrolleViewController::*arrive)()) {
    m_IsLock = true;
    scrolleView->ActivePage(true);
    engine::Ref<ScrolleViewController> self(this);
    const engine::Quaternion to = transform()->localRotation() * AboutUp(angle);
    tween::LocalRotateQuaternion(transform(), to, TURN_DURATION)
        .SetEase(tween::Ease::InOutCubic)
        .OnUpdate([self] {
            if (self && self->scrolleView) self->scrolleView->ActivePage(true);
        })
        .OnComplete([self, arrive] {
            if (!self || !self->scrolleView) return;
            (self.Get()->*arrive)();
            self->OnScrolleCompleted.Invoke();
        });
}

void ScrolleViewController::ArriveAtNextPage() {
    scrolleView->MoveToNextPage();
    scrolleView->ActiveMask(false);
    m_IsLock = false;
}

void ScrolleViewController::ArriveAtLastPage() {
    scrolleView->MoveToLastPage();
    scrolleView->ActiveMask(false);
    m_IsLock = false;
    ClearTempPage();
}

void ScrolleViewController::FillData(const std::vector<GroupBase*>& groupList) {
    if (scrolleView) scrolleView->FillData(groupList);
}

PageItem* ScrolleViewController::currentPage() const { return scrolleView ? scrolleView->currentPage() : nullptr; }

bool ScrolleViewController::IsCurrentPageFull(float width) const {
    PageItem* page = currentPage();
    return page && page->isFull(width);
}

bool ScrolleViewController::IsCurrentPageEmpty() const {
    PageItem* page = currentPage();
    return !page || page->isEmpty();
}

bool ScrolleViewController::IsCurrentPageFirst() const {
    PageItem* page = currentPage();
    return !page || page->pageIndex == 0;
}

bool ScrolleViewController::IsCurrentPageLast() const {
    PageItem* page = currentPage();
    return !page || page->pageIndex == scrolleView->PageCount() - 1;
}

void ScrolleViewController::ClearTempPage() {
    if (tempPage && tempPage->isEmpty() && scrolleView) scrolleView->DeletePage(tempPage->pageIndex);
    tempPage = nullptr;
}

}  // namespace dirudu
