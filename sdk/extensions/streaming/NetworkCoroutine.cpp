#include "sdk/extensions/streaming/NetworkCoroutine.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace dirudu {

namespace {
engine::Ref<NetworkCoroutine> s_Instance;  // main thread
}  // namespace

engine::Ref<NetworkCoroutine> NetworkCoroutine::Instance() {
    if (!s_Instance) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("NetworkCoroutine");
        engine::Object::DontDestroyOnLoad(object);
        s_Instance = object->AddComponent<NetworkCoroutine>();
    }
    return s_Instance;
}

engine::Ref<NetworkCoroutine> NetworkCoroutine::Current() { return s_Instance; }

void NetworkCoroutine::SetQuitEvent(std::function<void()> func) {
    if (!m_ApplicationQuitEvent) m_ApplicationQuitEvent = std::move(func);
}

void NetworkCoroutine::OnApplicationQuit() {
    if (m_ApplicationQuitEvent) m_ApplicationQuitEvent();
}

}  // namespace dirudu
