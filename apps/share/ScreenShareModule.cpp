#include "apps/share/ScreenShareModule.h"

#include "apps/share/engine/AgoraEngine.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void ScreenShareModule::OnLoad() {
    engine::Debug::Log("[ScreenShareModule] OnLoad");
    // The share engine is the scene's one channel object: placed here with the share feature.
    if (!AgoraEngine::Instance()) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("AgoraEngine");
        engine::Object::DontDestroyOnLoad(object);
        m_Engine = object->AddComponent<AgoraEngine>();
    }
}

void ScreenShareModule::OnUnload() {
    engine::Debug::Log("[ScreenShareModule] OnUnload");
    if (m_Engine) engine::Object::Destroy(m_Engine->sceneObject());
}

}  // namespace dirudu
