/*
 * Switches the catalogue view between its three tabs and the search results, and asks for a tab's
 * applications when its list has none loaded. A tab click and OnOpen both end in OnToggleTurnedOn,
 * which shows one list and sends the pull command. A submitted keyword takes the same method with
 * no toggle and then sends the search command. The answers come back through RefreshSubPanel,
 * which hands each one to the list of its type.
 */
#include "home/icons/rurir/UICompRURir.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/icons/rurir/NotifyAppLstUpdate.h"
#include "home/icons/rurir/RURirMediator.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/UICompRURirAppLst.h"
#include "home/icons/rurir/UICompRURirSearchBar.h"
#include "mvc/Facade.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

void LogEvent(const char* name) {
    // Without an analytics system the event is dropped.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name);
}

void ShowList(const engine::Ref<UICompRURirAppLst>& list, bool show) {
    if (list) list->sceneObject()->SetActive(show);
}

}  // namespace

void UICompRURir::OnCreate() {
    engine::Ref<UICompRURir> self(this);
    for (const engine::Ref<engine::Toggle>& toggle : {m_toggleRecommend, m_toggleGame, m_toggleApp}) {
        if (!toggle) continue;
        // The tabs start switched off without notice, so creating the view requests nothing;
        // OnOpen picks the first tab.
        toggle->SetIsOnWithoutNotify(false);
        const engine::Ref<engine::Toggle> which = toggle;
        toggle->onValueChanged().AddListener([self, which](bool on) {
            // Changing tabs turns one toggle off and another on. Only the one turned on counts, so
            // a change is handled once.
            if (self && on) self->OnToggleTurnedOn(which);
        });
        AddHoverEffect(toggle->transform());
    }
    if (m_searchBar) {
        m_SubmitToken = m_searchBar->OnSubmit.Subscribe([self](const std::string& keyword) {
            if (self) self->OnSearchSubmit(keyword);
        });
        // The flag tells OnDestroy that m_SubmitToken came from a real subscription.
        m_Subscribed = true;
    }
    ShowList(m_searchAppsComp, false);
}

void UICompRURir::OnDestroy() {
    if (m_Subscribed && m_searchBar) m_searchBar->OnSubmit.Unsubscribe(m_SubmitToken);
    m_Subscribed = false;
}

void UICompRURir::AddHoverEffect(const engine::Ref<engine::Transform>& target) {
    if (!target) return;
    // An existing tween button is reused, so the target does not get a second one.
    engine::Ref<MXTweenButton> button = target->sceneObject()->GetComponent<MXTweenButton>();
    if (!button) button = target->sceneObject()->AddComponent<MXTweenButton>();
    tween::Sequence hover = tween::Sequence::Create();
    hover.Append(tween::LocalMoveZ(target, HOVER_Z, HOVER_DURATION)).Join(tween::Scale(target, HOVER_SCALE, HOVER_DURATION));
    // Without auto-kill the sequence outlives its first run and can be played for later hovers. It
    // is paused so that it does not start at creation. The move and the scale run together, both
    // over 0.1 seconds.
    hover.SetAutoKill(false).Pause();
    button->SetHoverTween(hover);
}

void UICompRURir::OnOpen() {
    for (const engine::Ref<UICompRURirAppLst>& list : {m_gameAppsComp, m_normalAppsComp, m_recommendAppsComp, m_searchAppsComp})
        if (list) list->Open();
    // The direct call covers a toggle that is already on, where setting it again need not raise a
    // change event.
    if (m_toggleRecommend) {
        // A click: on, the group's others off, and the tab's list shown.
        if (m_toggleRecommend->isOn()) OnToggleTurnedOn(m_toggleRecommend);
        else m_toggleRecommend->SetIsOn(true);
    }
}

void UICompRURir::OnClose() {
    for (const engine::Ref<UICompRURirAppLst>& list : {m_gameAppsComp, m_normalAppsComp, m_recommendAppsComp, m_searchAppsComp})
        if (list) list->Close();
    // With the tabs off, the next OnOpen turns the recommended one on as a real change, which
    // loads its list again.
    for (const engine::Ref<engine::Toggle>& toggle : {m_toggleRecommend, m_toggleGame, m_toggleApp})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
}

void UICompRURir::RefreshSubPanel(const NotifyAppLstUpdate& data) {
    // The answer goes by its own type and not by the list on show, so one that arrives after a tab
    // change still fills the right list.
    switch (data.AppLstType) {
    case RURirAppLstType::Recommend:
        if (m_recommendAppsComp) m_recommendAppsComp->FeedData(data);
        break;
    case RURirAppLstType::Game:
        if (m_gameAppsComp) m_gameAppsComp->FeedData(data);
        break;
    case RURirAppLstType::Normal:
        if (m_normalAppsComp) m_normalAppsComp->FeedData(data);
        break;
    case RURirAppLstType::Search:
        if (m_searchAppsComp) m_searchAppsComp->FeedData(data);
        break;
    default:
        break;
    }
}

void UICompRURir::OnToggleTurnedOn(const engine::Ref<engine::Toggle>& toggle) {
    // The test for a null toggle matters: an unset m_toggleRecommend would otherwise equal the
    // null that stands for the search.
    const bool recommend = toggle && toggle == m_toggleRecommend;
    const bool game = toggle && toggle == m_toggleGame;
    const bool app = toggle && toggle == m_toggleApp;
    ShowList(m_recommendAppsComp, recommend);
    ShowList(m_gameAppsComp, game);
    ShowList(m_normalAppsComp, app);
    ShowList(m_searchAppsComp, !toggle);
    engine::Ref<UICompRURirAppLst> list;
    RURirAppLstType type = RURirAppLstType::Unknown;
    if (recommend) {
        LogEvent("vezaruvuzer_RURir_foryou_click");
        list = m_recommendAppsComp;
        type = RURirAppLstType::Recommend;
    } else if (game) {
        LogEvent("vezaruvuzer_RURir_games_click");
        list = m_gameAppsComp;
        type = RURirAppLstType::Game;
    } else if (app) {
        LogEvent("vezaruvuzer_RURir_apps_click");
        list = m_normalAppsComp;
        type = RURirAppLstType::Normal;
    } else {
        // The search sends its own command with the keyword, so no pull follows here.
        return;
    }
    // A list that was filled keeps its content when its tab is chosen again. One that failed, or
    // was cleared on closing, is requested anew.
    if (list && list->IsSuccess()) return;
    // The facade is used only once the module's core exists; before that the tab changes without a
    // request.
    if (!mvc::Facade::HasCore(RURirModule::NAME)) return;
    if (auto mediator = FacadeRefer::RURirFacade()->RetrieveMediator<RURirMediator>(RURirMediator::NAME))
        mediator->SendNotification(Constant::Command_RURir_PullApps, type);
}

void UICompRURir::OnSearchSubmit(const std::string& keyword) {
    if (keyword.empty()) return;
    ZVLogger::Info("[RURir] OnSearchSubmit : {0}", keyword);
    // No tab looks chosen while results are shown, and a click on any of them is again a change
    // that brings its list back.
    for (const engine::Ref<engine::Toggle>& toggle : {m_toggleRecommend, m_toggleGame, m_toggleApp})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    OnToggleTurnedOn(nullptr);
    if (mvc::Facade::HasCore(RURirModule::NAME))
        FacadeRefer::RURirFacade()->SendNotification(Constant::Command_RURir_SearchApps, keyword);
    LogEvent("vezaruvuzer_RURir_search_click");
}

}  // namespace dirudu
