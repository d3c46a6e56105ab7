/*
 * Drives a collapsible panel that lists either search results or the watching history, and the
 * text field that feeds it. A submitted text goes from the input to the panel, which sets its
 * texts, empties the list, asks the proxy for films and unfolds; the answer then makes the list
 * view build its items. History takes a similar path after a short delay, under a generation
 * counter that lets only the latest reload go on. Unfolding plays the collapse tween backwards, so
 * a collapse must have run before; Start does one.
 */
#include "apps/media/vod/QueryHandleView.h"

#include <memory>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/QueryResultView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/AppFeature.h"
#include "framework/settings/AppSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void QueryHandleView::Start() {
    // Creates the tween that OnExpand later plays backwards, and folds the panel until there is
    // something to show.
    OnCollapseBtn();
    engine::Ref<QueryHandleView> self(this);
    if (m_HistoryBtn)
        m_HistoryToken = m_HistoryBtn->OnClick.Subscribe([self] {
            if (self) self->OnHistoryBtn();
        });
    if (m_CollapseBtn)
        m_CollapseToken = m_CollapseBtn->OnClick.Subscribe([self] {
            if (self) self->OnCollapseBtn();
        });
}

void QueryHandleView::OnDestroy() {
    // A history routine still waiting, or an answer still on its way, now carries an old number
    // and does nothing.
    ++m_HistoryGeneration;
    if (m_HistoryBtn) m_HistoryBtn->OnClick.Unsubscribe(m_HistoryToken);
    if (m_CollapseBtn) m_CollapseBtn->OnClick.Unsubscribe(m_CollapseToken);
    m_HoverInTween.Kill();
    m_HoverFadeTween.Kill();
    m_CollapseInTween.Kill();
}

void QueryHandleView::SetTitle(const char* text) {
    if (m_HistoryTitle) m_HistoryTitle->SetText(text);
}

// Set before any answer is in; QueryResultView hides its no-result text once a build ends with at
// least one item.
void QueryHandleView::ShowNoResult(const char* text) {
    if (!m_NoResultText) return;
    m_NoResultText->sceneObject()->SetActive(true);
    m_NoResultText->SetText(text);
}

void QueryHandleView::OnQueryBtn(const std::string& queryStr) {
    SetTitle(SearchTitle);
    ShowNoResult(NoSearchResult);
    if (m_QueryResultView) m_QueryResultView->CloseUI();
    if (!queryStr.empty()) {
        std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
        if (!proxy) return;
        engine::Ref<QueryHandleView> self(this);
        // The callback can come after this view is gone, hence the checked reference instead of a
        // bare this.
        proxy->VodQueryFilms(VodViewManager::CurrentVodChannelType, queryStr, [self](VodChannelType type) {
            if (self) self->OnFinishQuery(type);
        });
    }
    // Does not wait for the answer, so the panel opens with the no-result text and the items
    // appear in it later.
    OnExpand();
}

// The channel in the answer is ignored: CreateResultItems looks up the films of the channel that
// is current by then.
void QueryHandleView::OnFinishQuery(VodChannelType) {
    if (m_QueryResultView) m_QueryResultView->CreateResultItems(QueryType::Query);
}

void QueryHandleView::OnHistoryBtn() {
    if (!m_QueryResultView || !m_QueryResultView->GetIsClick()) return;
    // Blocks further presses while the list is fetched and built; BuildItems sets the flag again
    // when a history build reaches its end.
    m_QueryResultView->SetIsClick(false);
    SetTitle(HistoryTitle);
    ShowNoResult(NoHistory);
    m_QueryResultView->CloseUI();
    StartHistory();
}

void QueryHandleView::OnInitHistory() {
    SetTitle(HistoryTitle);
    if (m_QueryResultView) m_QueryResultView->CloseUI();
    StartHistory();
}

void QueryHandleView::StartHistory() {
    // Each reload takes a new number. Two reloads within 0.2 s get, say, 7 and 8; when the first
    // routine wakes it compares 7 with 8 and ends, so only the second asks for films.
    const std::uint64_t generation = ++m_HistoryGeneration;
    CallbackUtil::Init();
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        host->StartCoroutine(HistoryRoutine(engine::Ref<QueryHandleView>(this), generation));
}

// Static, with the view passed as a checked reference, because the view can be destroyed during
// the wait; a member coroutine would resume on a dead this.
engine::Routine QueryHandleView::HistoryRoutine(engine::Ref<QueryHandleView> self, std::uint64_t generation) {
    co_await engine::WaitForSeconds{HistoryDelay};
    if (!self || self->m_HistoryGeneration != generation) co_return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    // A missing proxy, a missing history and an empty history all count as nothing stored.
    const bool nothingStored = !proxy || proxy->GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{}).empty();
    // No request goes out, so no answer would ever unblock the history button.
    if (nothingStored) {
        if (self->m_QueryResultView) self->m_QueryResultView->SetIsClick(true);
        if (!proxy) co_return;
    }
    proxy->VodHistoryQueryFilms([self, generation] {
        // Checked a second time, since another reload or the view's end can also fall between
        // request and answer.
        if (self && self->m_HistoryGeneration == generation) self->OnHistoryDatas();
    });
}

void QueryHandleView::OnHistoryDatas() {
    if (m_QueryResultView) m_QueryResultView->CreateHistoryResultItems(QueryType::History);
    OnExpand();
}

void QueryHandleView::OnCollapseBtn() {
    if (!m_QueryResultView) return;
    // The tween is built once and then reused in both directions. Without SetAutoKill(false) it
    // would be gone after its first run, and OnExpand would have nothing to play back.
    if (!m_CollapseInTween.IsActive()) {
        m_CollapseInTween = tween::ScaleY(m_QueryResultView->transform(), 0.0f, TweenTime);
        m_CollapseInTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject());
    }
    m_CollapseInTween.PlayForward();
}

void QueryHandleView::OnExpand() {
    if (m_CollapseInTween.IsActive()) m_CollapseInTween.PlayBackwards();
}

void QueryHandleView::OnHover() {
    if (!m_HoverInTween.IsActive()) {
        const engine::Ref<engine::Transform> own = transform();
        // The target is fixed when the tween is built: from z = 10 it is 70. Later hovers replay
        // the same tween, so the offset of 60 does not add up.
        m_HoverInTween = tween::LocalMoveZ(own, own->localPosition().z + RoomDistance, TweenTime);
        m_HoverInTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
        if (m_Group) {
            m_HoverFadeTween = tween::Fade(m_Group, 0.0f, TweenTime);
            m_HoverFadeTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
        }
    }
    m_HoverInTween.PlayForward();
    // The fade exists only if m_Group was set when the tweens were built.
    if (m_HoverFadeTween.IsActive()) m_HoverFadeTween.PlayForward();
}

void QueryHandleView::OnOut() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    if (m_HoverFadeTween.IsActive()) m_HoverFadeTween.PlayBackwards();
}

void QueryInputHanle::Start() {
    if (!AppSettings::HasFeature(AppFeature::WebView)) {
        // Nothing is bound on this path, so m_Bound stays false and OnDestroy has no listener to
        // remove.
        engine::Object::Destroy(sceneObject());
        return;
    }
    if (!m_InputField) return;
    engine::Ref<QueryInputHanle> self(this);
    m_SubmitToken = m_InputField->onEndEdit().AddListener([self](const std::string& value) {
        if (self) self->InputField_OnSubmit(value);
    });
    m_Bound = true;
    // Starting from the real state keeps the first Update from taking it for a focus change.
    m_LastFocused = m_InputField->isFocused();
}

void QueryInputHanle::OnDestroy() {
    if (m_Bound && m_InputField) m_InputField->onEndEdit().RemoveListener(m_SubmitToken);
    m_Bound = false;
}

void QueryInputHanle::InputField_OnSubmit(const std::string& value) {
    ZVDebugger::Info("[QueryInputHanle] " + value);
    // An edit that ends with no text starts no search and leaves the panel as it is.
    if (value.empty()) return;
    if (m_QueryHandleView) m_QueryHandleView->OnQueryBtn(value);
    if (m_InputField) m_InputField->SetTextWithoutNotify("");
}

void QueryInputHanle::Update() {
    if (!m_InputField) return;
    const bool focused = m_InputField->isFocused();
    // The placeholder is switched only when the focus changes, not every frame: hidden on entering
    // the field, shown on leaving it.
    if (focused != m_LastFocused)
        if (const engine::Ref<engine::Graphic>& placeholder = m_InputField->placeholder())
            placeholder->sceneObject()->SetActive(!focused);
    m_LastFocused = focused;
}

}  // namespace dirudu
