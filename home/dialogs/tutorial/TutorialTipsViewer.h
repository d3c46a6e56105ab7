#pragma once

#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/dialogs/tutorial/TutorialConfigs.h"

namespace dirudu {

class TipsItem;

struct TipsTask {
    float duration = 0.0f;
    TutorialTips tipsInfo;
};

// Shows the tutorial's tips one after another under the tutorial root: each replaces the one
// before and the next comes its duration + 0.9 s later. The show routine runs on the
// TutorialUpdater object, so it outlives the views that queue tips.
class TutorialTipsViewer {
public:
    static TutorialTipsViewer& Instance();

    TutorialTipsViewer();

    void Show(const TutorialTips& tipsinfo, float duration);
    // Stops the routine, takes the tip on show away and forgets the queued ones.
    void Clear();
    static std::string GetTipNameByType(TipsType type);

    static const engine::Ref<TipsItem>& CurrentTips() { return m_CurrentTips; }
    std::size_t QueuedCount() const { return TipsTaskQueue.size(); }

private:
    engine::Routine ShowRoutine();
    void StartRoutine();
    void DestroyCurrent(bool animated);

    std::deque<TipsTask> TipsTaskQueue;
    static engine::Ref<TipsItem> m_CurrentTips;
    engine::RoutineHandle ShowTipsCoroutine;
};

}  // namespace dirudu
