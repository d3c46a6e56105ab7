#pragma once

#include <memory>
#include <string>

#include "android/IDisplayProxy.h"
#include "phone/JavaObject.h"

namespace dirudu {

class IWebPresentationListener;
class NativeWebPresentation;

// One display of the web service, called by name. A web display hangs where its window puts it: its
// rotation is 0 and its position and orientation zero whatever the Android side says. Its page control
// is fetched on first read and kept once the Android side has one. Main thread.
class WebDisplayProxy : public IDisplayProxy {
public:
    explicit WebDisplayProxy(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    int GetDisplayId() override;
    int GetWidth() override;
    int GetHeight() override;
    int GetRotation() override { return 0; }
    int CreateTexture() override;
    engine::Vector3 GetPosition() override { return engine::Vector3(0.0f, 0.0f, 0.0f); }
    engine::Vector3 GetOrientation() override { return engine::Vector3(0.0f, 0.0f, 0.0f); }
    int GetTextureId();
    // The key the display was opened with.
    std::string GetName();
    // Once a frame, by the display's window: the page's newest frame reaches the texture.
    void Update();
    void Pause();
    void Resume();
    void Search(const std::string& queryString, bool useMobileUserAgent);
    // A new page callback for the listener, or none.
    void SetWebPresentationCallback(const std::shared_ptr<IWebPresentationListener>& listener);
    // nullptr while the Android side has none.
    std::shared_ptr<NativeWebPresentation> WebPresentation();

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }

private:
    phone::JavaObject m_NativeObject;
    std::shared_ptr<NativeWebPresentation> m_WebPresentation;
};

}  // namespace dirudu
