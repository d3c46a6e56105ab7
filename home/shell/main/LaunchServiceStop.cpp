/*
 * Stops the service through the launch manager and turns a standard exception into a logged error,
 * so the caller's later steps still run.
 */
#include "home/shell/main/LaunchServiceStop.h"

#include <exception>
#include <string>

#include "android/LaunchManager.h"
#include "engine/app/Debug.h"

namespace dirudu {

void StopLaunchService() {
    try {
        LaunchManager::Instance().stopService();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[Main] The launch service could not be stopped: ") + error.what());
    }
}

}  // namespace dirudu
