#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "phone/JavaObject.h"

namespace dirudu {

class NativeZVWebView;

// One Android web-view container ("ai.zelvo.webframe.ZVWebViewContainer"): each operation is one
// call on it, on the calling thread (the engine's main thread or the Android main thread). Made on
// the Android main thread; it reads whether textures are re-made on resume and its web view then.
class NativeZVWebViewContainer {
public:
    static constexpr const char* CLASS_NAME = "ai.zelvo.webframe.ZVWebViewContainer";

    NativeZVWebViewContainer();
    virtual ~NativeZVWebViewContainer() = default;

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }
    const std::shared_ptr<NativeZVWebView>& WebView() const { return m_WebView; }
    bool needRecreateTextureOnResume() const { return m_NeedRecreateTextureOnResume; }

    // The page size, then the immersive surface: two eye images side by side.
    void SetSize(int width, int height);
    virtual void SetTextureId(int textureId);
    virtual void UpdateTexture();
    // The timestamp is not passed on.
    void UpdateTouchState(const engine::Vector2& point, std::int64_t timestamp, int action);
    void Pause();
    void Resume();
    // Beside the engine's player view of the host activity.
    void AddToLayout();
    void RemoveFromLayout();
    // The surfaces go as raw object references (the overlay's surface handle).
    void SetOverlaySurface(std::uint64_t surface);
    void SetDefaultSurface(std::uint64_t surface);
    // Attaches the calling thread first.
    void SetSurface(std::uint64_t surface, bool useoverlay);
    // The Android side's equals: true exactly for this container's own object.
    bool NativeEqual(const phone::JavaObject& target) const;
    phone::JavaObject getNativeWebView() const;
    // As Java writes the Android object: its class and identity.
    std::string ToString() const;

protected:
    // The construction of a container class of that name.
    explicit NativeZVWebViewContainer(const char* className, bool logCreation);
    phone::JavaObject CurrentActivity();

    phone::JavaObject m_NativeObject;
    std::shared_ptr<NativeZVWebView> m_WebView;
    bool m_NeedRecreateTextureOnResume = false;
    phone::JavaObject m_CurrentActivity;
};

}  // namespace dirudu
