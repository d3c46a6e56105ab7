#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// The tutorial's per-frame heartbeat and the host of its routines: a component on the hidden
// object "TutorialUpdater", kept across scene changes, so that the routines outlive the views
// that start them. Handlers of OnUpdate may be added and removed from any thread; each frame's
// update calls a snapshot of them.
class TutorialUpdater : public engine::Behaviour {
public:
    using Handler = Delegate<void()>;

    // Made on the first read of a run.
    static engine::Ref<TutorialUpdater> Instance();

    static void AddOnUpdate(const Handler& handler);
    static void RemoveOnUpdate(const Handler& handler);
    // Drops every handler at once.
    static void ClearDelegate();
    static std::size_t OnUpdateCount();

    void Update() override;

private:
    static std::mutex s_Lock;
    static std::shared_ptr<const std::vector<Handler>> s_Handlers;
};

}  // namespace dirudu
