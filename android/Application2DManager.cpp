#include "android/Application2DManager.h"

#include <exception>
#include <vector>

#include "android/LaunchManager.h"
#include "android/web/WebLaunchManager.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

namespace {
engine::Ref<Application2DManager> s_Instance;
}  // namespace

engine::Ref<Application2DManager> Application2DManager::Instance() {
    if (s_Instance) return s_Instance;
    if (!singleton_detail::CanCreate("[Application2DManager]", "Application2DManager")) return {};
    engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject(OBJECT_NAME);
    s_Instance = object->AddComponent<Application2DManager>();
    return s_Instance;
}

std::shared_ptr<BaseApplication2D> Application2DManager::Started(int displayId) const {
    std::shared_ptr<BaseApplication2D> existing = getApplicationByName(displayId);
    if (existing) engine::Debug::LogWarning("Display already started, displayId = " + std::to_string(displayId));
    return existing;
}

std::shared_ptr<BaseApplication2D> Application2DManager::getApplicationByName(int displayId) const {
    auto it = applicationIndexedByName.find(displayId);
    return it == applicationIndexedByName.end() ? nullptr : it->second;
}

bool Application2DManager::hasApplication(int displayId) const { return applicationIndexedByName.count(displayId) > 0; }

void Application2DManager::addApplication(int displayId, std::shared_ptr<BaseApplication2D> app2D) {
    applicationIndexedByName.emplace(displayId, std::move(app2D));
}

void Application2DManager::CloseApp(const std::string&) {}

void Application2DManager::CloseDisplay(int displayId) {
    auto it = applicationIndexedByName.find(displayId);
    if (it == applicationIndexedByName.end()) {
        engine::Debug::LogWarning("Display not started:" + std::to_string(displayId));
        return;
    }
    it->second->Release();
    applicationIndexedByName.erase(it);
}

void Application2DManager::Update() {
    if (applicationIndexedByName.empty()) return;
    // The display textures show the displays' current pictures after this tick.
    try {
        LaunchManager::Instance().Update();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[Application2DManager] LaunchManager.Update");
    }
    std::vector<std::shared_ptr<BaseApplication2D>> windows;
    windows.reserve(applicationIndexedByName.size());
    for (const auto& [id, window] : applicationIndexedByName) windows.push_back(window);
    for (const auto& window : windows) {
        try {
            window->Update();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error, "[Application2DManager] window update");
        }
    }
}

void Application2DManager::OnDestroy() {
    for (const auto& [id, window] : applicationIndexedByName) window->Release();
    LaunchManager::Dispose();
    WebLaunchManager::Dispose();
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

}  // namespace dirudu
