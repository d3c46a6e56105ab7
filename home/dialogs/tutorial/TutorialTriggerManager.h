#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/dialogs/messages/PushMessageController.h"
#include "home/dialogs/tutorial/TutorialConfigs.h"
#include "home/dialogs/tutorial/TutorialViews.h"
#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/ZVEvent.h"
#include "tween/Tween.h"

namespace dirudu {

class AbstractTutorialNode;

enum class TutorialState { UnInitialized = 0, Initialized = 1, Playing = 2, Stopped = 3 };
enum class TutorialEventType { OnStarted = 0, OnFinished = 1, OnInterrupted = 2, OnClosed = 3 };

// The tutorial engine: loads the item, node and tips files once per run, runs the items' nodes
// one after the other on the TutorialUpdater object (resuming after each frame's rendering),
// passes triggers to the running node, moves between items on request and raises the lifecycle
// events. Main thread, except that OnTutorialTriggerEvent handlers may be added from any thread.
class TutorialTriggerManager {
public:
    static constexpr const char* HistoryKey = "TutorialHistoryKey";

    // The manager of the current run, made on first use.
    static TutorialTriggerManager& Instance();

    // Item file below "Tutorial/": the configured name, "_NoService" without phone applications,
    // then "_Plover" on the second glasses model.
    static std::string ItemConfigPath(const std::string& configuredName, bool supportNativeApp,
                                      std::optional<ZVDeviceType> deviceType);

    void Init();
    void ClearHistory();
    void Open();
    void Close();
    void StepDownToNextKeyFrame();
    void StepUpToNextKeyFrame();
    void SetNextDelay(float delayTime);
    // Keeps a pending move to the next step; the one it replaces is killed.
    void SetNextTween(tween::Tween next);
    void KillNextTween();
    void Tirgger(const std::string& param);
    void ShowTips(const std::string& id, float tipsduration);
    const TutorialTips* GetTips(const std::string& id) const;
    int GetTutorialNodeCount() const { return static_cast<int>(TutorialItemList.size()); }
    int currentNodeIndex() const { return m_currentNodeIndex; }
    int currentStepIndex() const { return m_currentStepIndex; }
    TutorialState CurrentState() const { return m_CurrentState; }
    // Whether Init has started the load in this run.
    bool IsLoadStarted() const { return m_LoadStarted; }
    // None for an unknown kind (logged).
    std::shared_ptr<AbstractTutorialNode> CreateInstanceByInfo(const TutorialNodeInfo& info);
    // The running node, or none.
    const std::shared_ptr<AbstractTutorialNode>& CurrentNode() const { return m_CurrenTutorial; }

    static std::string GetPrefabsResourcePath();
    static std::string GetPrefabsPath();

    // The views the tutorial module drives (none until set), and the pushed messages' history (the
    // run's own unless another is set).
    void SetViews(std::shared_ptr<ITutorialViews> views) { m_Views = std::move(views); }
    ITutorialViews* Views() const { return m_Views.get(); }
    void SetPushMessageHistory(std::shared_ptr<IPushMessageHistory> history) { m_PushHistory = std::move(history); }

    ZVEvent<TutorialEventType> OnTutorialTriggerEvent;

    dirudu::TutorialConfig TutorialConfig;
    dirudu::TutorialNodeConfig TutorialNodeConfig;
    dirudu::TutorialTipsConfig TutorialTipsConfig;
    tween::Tween NextTween;
    std::vector<TutorialItem> TutorialItemList;
    std::unordered_map<std::string, TutorialNodeInfo> TutorialNodeDict;
    std::unordered_map<std::string, TutorialTips> TutorialTipsDict;

private:
    engine::Routine LoadConfig();
    engine::Routine Runner(std::uint64_t generation);
    bool RunnerAlive(std::uint64_t generation) const { return generation == m_RunnerGeneration; }
    void StartRunner();
    void StopRunner();
    void ClearRecycleStack();
    void EnterGuideNode(std::shared_ptr<AbstractTutorialNode> node);
    // False (logged) when the item has no list or names an unknown node or kind.
    bool FillExecuteQueue();
    void Clear();
    void CallFinish();
    void StepTo(int nodeIndex, const char* logFormat);
    void Raise(TutorialEventType type);

    std::deque<std::shared_ptr<AbstractTutorialNode>> m_ExecuteQueue;
    std::vector<std::shared_ptr<AbstractTutorialNode>> m_RecyclingStack;
    std::shared_ptr<AbstractTutorialNode> m_CurrenTutorial;
    int m_currentNodeIndex = 0;
    int m_currentStepIndex = 0;
    TutorialState m_CurrentState = TutorialState::UnInitialized;
    engine::RoutineHandle m_TutorialUpdator;
    // Bumped whenever the runner is started or stopped, so that a stopped runner that is still
    // executing up to its next wait does nothing more.
    std::uint64_t m_RunnerGeneration = 0;
    bool m_LoadStarted = false;
    std::shared_ptr<ITutorialViews> m_Views;
    // The run's pushed messages unless another history is set.
    std::shared_ptr<IPushMessageHistory> m_PushHistory = PushMessageController::TutorialHistory();
};

}  // namespace dirudu
