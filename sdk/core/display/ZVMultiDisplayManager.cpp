/*
 * Looks for an existing displayer before making one, so a manager started after a scene change
 * picks up the kept object instead of adding a second.
 */
#include "sdk/core/display/ZVMultiDisplayManager.h"

#include "engine/core/SceneObject.h"
#include "sdk/core/ZVVirtualDisplayer.h"

namespace dirudu {

void ZVMultiDisplayManager::Start() {
    m_VirtualDisplayer = engine::Object::FindObjectOfType<ZVVirtualDisplayer>();
    if (m_VirtualDisplayer) return;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ZVVirtualDisplayer");
    m_VirtualDisplayer = object->AddComponent<ZVVirtualDisplayer>();
    engine::Object::DontDestroyOnLoad(object);
}

}  // namespace dirudu
