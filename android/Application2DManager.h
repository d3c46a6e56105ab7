#pragma once

#include <map>
#include <memory>
#include <string>

#include "android/BaseApplication2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The windows of the Android virtual displays, one per display id, on the scene object
// "Application2DManager" kept across scene loads. Once a frame, while any window exists (of a phone
// application or a web page), it ticks the launch service once and then every window; with none it
// makes no Android call at all. When its object goes it releases every window and both launch managers
// (of phone applications and of web pages).
// A window stays registered after its display was removed, until CloseDisplay. Main thread.
class Application2DManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "Application2DManager";

    // Made with its object on the first read; nothing without a running host or off the main thread.
    static engine::Ref<Application2DManager> Instance();

    // The window of the display, made as a T when there is none (a second call for the id logs a
    // warning and gives the existing window); nothing without a display.
    template <class T>
    std::shared_ptr<BaseApplication2D> StartApp(std::shared_ptr<IDisplayProxy> displayProxy);
    std::shared_ptr<BaseApplication2D> getApplicationByName(int displayId) const;
    bool hasApplication(int displayId) const;
    // Only when the id has no window yet.
    void addApplication(int displayId, std::shared_ptr<BaseApplication2D> app2D);
    int AppCount() const { return static_cast<int>(applicationIndexedByName.size()); }
    // Called before "NATIVE_APP_CLOSED" is raised; the windows stay.
    void CloseApp(const std::string& packageName);
    // Releases the display's window and forgets it.
    void CloseDisplay(int displayId);

    void Update() override;

protected:
    void OnDestroy() override;

private:
    // The window already registered under the display's id (logged), or nothing.
    std::shared_ptr<BaseApplication2D> Started(int displayId) const;

    std::map<int, std::shared_ptr<BaseApplication2D>> applicationIndexedByName;
};

template <class T>
std::shared_ptr<BaseApplication2D> Application2DManager::StartApp(std::shared_ptr<IDisplayProxy> displayProxy) {
    if (!displayProxy) return nullptr;
    const int displayId = displayProxy->GetDisplayId();
    if (std::shared_ptr<BaseApplication2D> existing = Started(displayId)) return existing;
    std::shared_ptr<BaseApplication2D> window = BaseApplication2D::Create<T>(std::move(displayProxy));
    addApplication(displayId, window);
    return window;
}

}  // namespace dirudu
