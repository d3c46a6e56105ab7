/*
 * Keeps one callback in a function-local static, built on first use, so registration does not
 * depend on static initialisation order; registering again replaces it.
 */
#include "home/shell/statusbar/DeveloperTestHooks.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

std::function<void()>& Hooks() {
    static std::function<void()> hooks;
    return hooks;
}

}  // namespace

void DeveloperTestHooks::Register(std::function<void()> init) { Hooks() = std::move(init); }

void DeveloperTestHooks::Run() {
    if (!Hooks()) {
        ZVLogger::Warning("[DeveloperTestHooks] Run: no test hooks are registered");
        return;
    }
    Hooks()();
}

}  // namespace dirudu
