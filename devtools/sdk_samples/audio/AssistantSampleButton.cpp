/*
 * Toggles between the two assistant scenes by the name of scene 0; without a match, the first is
 * loaded.
 */
#include "devtools/sdk_samples/audio/AssistantSampleButton.h"

#include "engine/scene/SceneManager.h"

namespace dirudu {

void AssistantSampleButton::LoadScene() {
    const bool first = engine::SceneManager::sceneCount() > 0 && engine::SceneManager::GetSceneAt(0).name() == SCENE_1;
    engine::SceneManager::LoadScene(first ? SCENE_2 : SCENE_1);
}

}  // namespace dirudu
