/*
 * Routes each collected button's click to one handler, which reads the name it receives as either
 * the show-hide switch or a scene to load.
 */
#include "devtools/sdk_samples/hub/SceneButtonMenu.h"

#include "devtools/sdk_samples/hub/SampleSceneCheck.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"

namespace dirudu {

void SceneButtonMenu::CollectButtons(const engine::Component& owner) {
    Buttons = owner.GetComponentsInChildren<UserDefineButton>(true);
    // The menu starts closed: the first click on the switch finds the root inactive and opens it.
    if (m_ButtonsRoot) m_ButtonsRoot->sceneObject()->SetActive(false);
    for (const engine::Ref<UserDefineButton>& button : Buttons)
        button->OnClick.Subscribe([this](const std::string& key) { OnItemTriggerEvent(key); });
}

void SceneButtonMenu::OnItemTriggerEvent(const std::string& key) {
    if (key == InvisibleButton) {
        if (m_ButtonsRoot) m_ButtonsRoot->sceneObject()->SetActive(!m_ButtonsRoot->sceneObject()->activeInHierarchy());
        return;
    }
    // A name that cannot be loaded is ignored without a message.
    if (CanSceneLoaded(key)) engine::SceneManager::LoadScene(key);
}

bool SceneButtonMenu::CanSceneLoaded(const std::string& name) const { return SampleSceneCheck::CanSceneLoaded(name); }

}  // namespace dirudu
