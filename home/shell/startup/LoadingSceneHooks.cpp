/*
 * Holds the single set of hooks, built on first use.
 */
#include "home/shell/startup/LoadingSceneHooks.h"

namespace dirudu {

LoadingSceneHooks& LoadingSceneHooks::Current() {
    static LoadingSceneHooks s_Hooks;
    return s_Hooks;
}

}  // namespace dirudu
