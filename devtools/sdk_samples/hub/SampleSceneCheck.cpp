/*
 * Looks the name up in the build list first, so an unknown name is refused before names are
 * compared.
 */
#include "devtools/sdk_samples/hub/SampleSceneCheck.h"

#include "engine/scene/SceneManager.h"

namespace dirudu {

bool SampleSceneCheck::CanSceneLoaded(const std::string& name) {
    if (engine::SceneManager::GetBuildIndex(name) == -1) return false;
    return engine::SceneManager::GetActiveScene().name() != name;
}

}  // namespace dirudu
