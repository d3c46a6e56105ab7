/*
 * Keeps the prepared flag and the configuration path in one state shared by the whole process,
 * which Init fills once and Reset empties so that Init can run again.
 */
#include "home/dialogs/TutorialTriggerManager.h"

#include "engine/app/Debug.h"
#include "framework/settings/AppSettings.h"

namespace dirudu {
namespace {

struct State {
    bool inited = false;
    std::string configPath;
};

State& Current() {
    static State s_State;
    return s_State;
}

}  // namespace

void TutorialTriggerManager::Init() {
    State& state = Current();
    if (state.inited) return;
    state.inited = true;
    state.configPath = AppSettings::TutorialConfigPath();
    engine::Debug::Log("[TutorialTriggerManager] Init: " + state.configPath);
}

bool TutorialTriggerManager::IsInited() { return Current().inited; }

// Refers to the shared state itself, so a later Reset or Init changes the text a caller sees.
const std::string& TutorialTriggerManager::ConfigPath() { return Current().configPath; }

void TutorialTriggerManager::Reset() { Current() = State{}; }

}  // namespace dirudu
