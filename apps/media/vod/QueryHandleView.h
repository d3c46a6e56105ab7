#pragma once

#include <cstdint>
#include <string>

#include "apps/media/data/LiveRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class QueryResultView;

// The main view's search panel: the films found for a text and "Continue to watch", both of the
// current channel, in one collapsible list. Main thread.
class QueryHandleView : public engine::Behaviour {
public:
    static constexpr const char* SearchTitle = "Search results";
    static constexpr const char* NoSearchResult = "There is no result of your search..";
    static constexpr const char* HistoryTitle = "Continue to watch";
    static constexpr const char* NoHistory = "There is no watching history...";
    static constexpr float HistoryDelay = 0.2f;
    static constexpr float TweenTime = 0.2f;
    static constexpr float RoomDistance = 60.0f;

    void OnQueryBtn(const std::string& queryStr);
    void OnFinishQuery(VodChannelType type);
    // Reloads "Continue to watch", leaving the no-result text as it is.
    void OnInitHistory();
    // Reloads "Continue to watch"; ignored until the list asked for before is built.
    void OnHistoryBtn();
    void OnHistoryDatas();
    void OnCollapseBtn();
    void OnExpand();
    // Makes room for the film detail card, and gives it back.
    void OnHover();
    void OnOut();

    engine::Ref<QueryResultView> m_QueryResultView;
    engine::Ref<MXTweenButton> m_HistoryBtn;
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Ref<MXTweenButton> m_CollapseBtn;
    engine::Ref<engine::Text> m_HistoryTitle;
    engine::Ref<engine::Text> m_NoResultText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine HistoryRoutine(engine::Ref<QueryHandleView> self, std::uint64_t generation);
    void StartHistory();
    void ShowNoResult(const char* text);
    void SetTitle(const char* text);

    tween::Tween m_HoverInTween;
    tween::Tween m_HoverFadeTween;
    tween::Tween m_CollapseInTween;
    engine::EventToken m_HistoryToken = 0;
    engine::EventToken m_CollapseToken = 0;
    // Tells a waiting history routine that a newer reload replaced it.
    std::uint64_t m_HistoryGeneration = 0;
};

// The search text input; without the web-view feature it removes itself. Main thread.
class QueryInputHanle : public engine::Behaviour {
public:
    void InputField_OnSubmit(const std::string& value);

    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<QueryHandleView> m_QueryHandleView;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_LastFocused = false;
    engine::EventToken m_SubmitToken = 0;
    bool m_Bound = false;
};

}  // namespace dirudu
