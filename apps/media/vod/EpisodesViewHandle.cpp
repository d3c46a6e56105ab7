/*
 * Builds episode buttons from templates in two forms: a selector with tabs for groups of nine, and
 * a plain list with one button an episode. In the selector, a tab click passes its group index to
 * CreateEpiInfoItems, which replaces the episode buttons, and an episode click passes its number
 * to SetPlayState, which moves the playing marker. Episode numbers start at 1 and group indexes at
 * 0. The callbacks hold a Ref to their owner and test it before use.
 */
#include "apps/media/vod/EpisodesViewHandle.h"

#include <algorithm>

#include "apps/media/vod/FilmItemParts.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// Gives null when the template can't be instantiated, so callers test the result and skip that
// entry.
template <typename T>
engine::Ref<T> Make(const std::string& path, const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path, parent, false);
    if (!object) return nullptr;
    object->SetActive(true);
    return object->GetComponent<T>();
}

}  // namespace

void EpisodesItem::Start() {
    engine::Ref<EpisodesItem> self(this);
    m_Subscriptions.Add(m_ClickBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnClick();
    });
}

void EpisodesItem::OnDestroy() { m_Subscriptions.Clear(); }

void EpisodesItem::SetIndex(int index) {
    m_Index = index;
    if (m_EpisodesIndex) m_EpisodesIndex->SetText(std::to_string(index));
}

// The marker and the number exclude each other: one is shown exactly when the other is hidden.
void EpisodesItem::SetPlayState(bool isPlaying) {
    if (m_LivingObj) m_LivingObj->SetActive(isPlaying);
    if (m_EpisodesIndex) m_EpisodesIndex->sceneObject()->SetActive(!isPlaying);
}

// Each callback is optional. The grouped selector sets only the second, the plain list only the
// first.
void EpisodesItem::OnClick() {
    if (m_OnClickBtn) m_OnClickBtn(m_Index, m_EpisodesType, m_EpiIndex);
    if (m_ActionIndex) m_ActionIndex(m_Index);
}

void EpisodesItem::CloseUI() { engine::Object::Destroy(sceneObject()); }

void EpiItemHandle::Start() { film_items::WirePointer(m_Subscriptions, this, m_ARInter, m_Btn); }

// The hover tweens are made with auto-kill off, so they are ended here by hand.
void EpiItemHandle::OnDestroy() {
    m_Subscriptions.Clear();
    m_HoverInTween.Kill();
    m_HoverScaleTween.Kill();
}

// Takes the zero-based group, the number of groups and the remainder of the count. For 20 episodes
// these are 3 groups and remainder 2, so group 2 reads 19~20; for 18 they are 2 and 0, and group 1
// reads 10~18.
void EpiItemHandle::SetIndex(int index, int dev, int mod) {
    m_Index = index;
    const int first = index * kGroupSize + 1;
    // The last group ends at its remainder, or holds a whole nine.
    const int last = index == dev - 1 && mod > 0 ? index * kGroupSize + mod : index * kGroupSize + kGroupSize;
    SetText(StringUtility::Format("{0}~{1}", first, last));
}

void EpiItemHandle::SetText(const std::string& str) {
    if (m_SeletedText) m_SeletedText->SetText(str);
    if (m_UnSeletedText) m_UnSeletedText->SetText(str);
}

void EpiItemHandle::SetTextObjState(bool isSeleted) {
    if (m_SeletedText) m_SeletedText->sceneObject()->SetActive(isSeleted);
    if (m_UnSeletedText) m_UnSeletedText->sceneObject()->SetActive(!isSeleted);
}

bool EpiItemHandle::IsSelected() const { return m_SeletedText && m_SeletedText->sceneObject()->activeSelf(); }

void EpiItemHandle::OnClick() {
    // In the selector this action already sets the look of the listed tabs; the call after it
    // selects this tab even when no action is set.
    if (m_Action) m_Action(m_Index);
    SetTextObjState(true);
}

void EpiItemHandle::OnHover() {
    // End values are taken from the resting position and scale, so the tweens are built once and
    // kept. Building them again on a tab that is already enlarged would add another 1.1 on top.
    // The scale tween is the one tested because the label tween exists only when there is a
    // selected label.
    if (!m_HoverScaleTween.IsActive()) {
        if (m_SeletedText) {
            const engine::Ref<engine::Transform> label = m_SeletedText->transform();
            m_HoverInTween = tween::LocalMoveZ(label, label->localPosition().z - 30.0f, 0.2f);
            m_HoverInTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
        }
        m_HoverScaleTween = tween::Scale(transform(), transform()->localScale() * 1.1f, 0.2f);
        m_HoverScaleTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
    }
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayForward();
    m_HoverScaleTween.PlayForward();
}

void EpiItemHandle::OnOut() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    if (m_HoverScaleTween.IsActive()) m_HoverScaleTween.PlayBackwards();
}

void EpisodesViewHandle::CreateEpisodesItems(int count) {
    // Rounds up, so a remainder gets a tab of its own: 20 episodes give 2 full groups and 1 more.
    const int groups = count / EpiItemHandle::kGroupSize + (count % EpiItemHandle::kGroupSize > 0 ? 1 : 0);
    engine::Ref<EpisodesViewHandle> self(this);
    for (int g = 0; g < groups; ++g) {
        engine::Ref<EpiItemHandle> tab = Make<EpiItemHandle>(m_EpiItemObj, m_EpisodesContent);
        if (!tab) continue;
        tab->SetIndex(g, groups, count % EpiItemHandle::kGroupSize);
        tab->SetAction([self](int index) {
            if (self) self->CreateEpiInfoItems(index);
        });
        m_EpiItemHandleList.push_back(tab);
    }
    // Opens the first group, which also puts its tab in the selected look.
    CreateEpiInfoItems(0);
}

// Shows the group with this zero-based index: marks its tab, destroys the buttons of the previous
// group, then creates the new ones. Group 2 starts at 2 * 9 + 1 = 19 and runs to 27.
void EpisodesViewHandle::CreateEpiInfoItems(int index) {
    for (std::size_t i = 0; i < m_EpiItemHandleList.size(); ++i)
        if (m_EpiItemHandleList[i]) m_EpiItemHandleList[i]->SetTextObjState(static_cast<int>(i) == index);
    for (auto it = m_EpisodesItemObjs.rbegin(); it != m_EpisodesItemObjs.rend(); ++it)
        if (*it) (*it)->CloseUI();
    // The destroyed buttons must leave the list before new ones are added, since SetPlayState
    // walks it.
    m_EpisodesItemObjs.clear();
    engine::Ref<EpisodesViewHandle> self(this);
    // Every group lists nine, the last one too: the selector is never filled from a film.
    for (int n = index * EpiItemHandle::kGroupSize + 1; n <= index * EpiItemHandle::kGroupSize + EpiItemHandle::kGroupSize; ++n) {
        engine::Ref<EpisodesItem> episode = Make<EpisodesItem>(m_EpiInfoItemObj, m_EpiInfoContent);
        if (!episode) continue;
        episode->SetIndex(n);
        episode->SetActionIndex([self](int number) {
            if (self) self->SetPlayState(number);
        });
        m_EpisodesItemObjs.push_back(episode);
    }
}

// Takes the episode number, not the position in the list: with group 2 shown, 21 marks the third
// button. A number outside the shown group clears the marker from all of them.
void EpisodesViewHandle::SetPlayState(int index) {
    for (const engine::Ref<EpisodesItem>& episode : m_EpisodesItemObjs)
        if (episode) episode->SetPlayState(episode->GetIndex() == index);
}

void EpisodesView::Create(int count) {
    engine::Ref<EpisodesView> self(this);
    for (int n = 1; n <= count; ++n) {
        engine::Ref<EpisodesItem> episode = Make<EpisodesItem>(m_EpisodesItemObj, m_ParentObj);
        if (!episode) continue;
        episode->sceneObject()->SetName(StringUtility::Format("EpisodesItem{0}", n));
        episode->SetIndex(n);
        episode->SetAction([self](int index, EpisodesType type, int epiIndex) {
            if (self) self->OnClickBtn(index, type, epiIndex);
        });
        m_EpisodesItems.push_back(episode);
    }
}

}  // namespace dirudu
