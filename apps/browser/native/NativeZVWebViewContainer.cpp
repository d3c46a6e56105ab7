/*
 * Creates a Java web-view container for the current activity and passes sizes, touches, textures,
 * surfaces and layout changes to it. Construction fixes the order: the Java object comes first,
 * then the resume flag and the web view are read from it and kept. Both public ways of building a
 * container end in the constructor that takes a class name.
 */
#include "apps/browser/native/NativeZVWebViewContainer.h"

#include <cstdio>

#include "apps/browser/native/NativeZVWebView.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeSurface.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaVM.h"

namespace dirudu {

namespace {

// As Java writes an object: its class and its identity.
std::string TextOf(const phone::JavaObject& object) {
    // The identity is the reference's pointer value in hex. A 64-bit value needs at most 16
    // digits, so with the @ and the terminator it takes 18 of the 32 bytes.
    char identity[32];
    std::snprintf(identity, sizeof identity, "@%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(object.Ref().get())));
    return object.ClassName() + identity;
}

}  // namespace

NativeZVWebViewContainer::NativeZVWebViewContainer() : NativeZVWebViewContainer(CLASS_NAME, false) {}

NativeZVWebViewContainer::NativeZVWebViewContainer(const char* className, bool logCreation) {
    if (logCreation)
        ZVLogger::Info("[NativeZVWebViewContainerYoutube] PreCreate ... NativeZVWebViewContainerYoutube");
    // Assigned in the body, not in an initializer list: CurrentActivity() fills m_CurrentActivity,
    // which is declared after m_NativeObject and would not be constructed yet.
    m_NativeObject = phone::JavaObject::New(className, CurrentActivity());
    if (logCreation)
        ZVLogger::Info("[NativeZVWebViewContainerYoutube] Create ... m_NativeObject = " + TextOf(m_NativeObject));
    m_NeedRecreateTextureOnResume = m_NativeObject.Call<bool>("needRecreateTextureOnResume");
    m_WebView = std::make_shared<NativeZVWebView>(getNativeWebView());
}

phone::JavaObject NativeZVWebViewContainer::CurrentActivity() {
    // Fetched on first use and then kept, so later calls get the same activity for this
    // container's lifetime.
    if (!m_CurrentActivity) m_CurrentActivity = NativeActivity::CurrentActivity();
    return m_CurrentActivity;
}

void NativeZVWebViewContainer::SetSize(int width, int height) {
    m_NativeObject.Call("setSize", width, height);
    // A page of 1280 by 720 gets an immersive surface of 2560 by 720: the width doubles for the
    // two eyes, the height stays.
    m_NativeObject.Call("setImmersiveSize", 2 * width, height);
}

void NativeZVWebViewContainer::SetTextureId(int textureId) { m_NativeObject.Call("setTextureId", textureId); }

void NativeZVWebViewContainer::UpdateTexture() { m_NativeObject.Call("updateTexture"); }

void NativeZVWebViewContainer::UpdateTouchState(const engine::Vector2& point, std::int64_t, int action) {
    m_NativeObject.Call("touch", point.x, point.y, action);
}

void NativeZVWebViewContainer::Pause() { m_NativeObject.Call("onPause"); }

void NativeZVWebViewContainer::Resume() { m_NativeObject.Call("onResume"); }

void NativeZVWebViewContainer::AddToLayout() {
    m_NativeObject.Call("addToLayout", CurrentActivity().Get<phone::JavaObject>("mEnginePlayer"));
}

void NativeZVWebViewContainer::RemoveFromLayout() { m_NativeObject.Call("removeFromLayout"); }

void NativeZVWebViewContainer::SetOverlaySurface(std::uint64_t surface) { NativeSurface::Call(m_NativeObject, "setOverlaySurface", surface); }

void NativeZVWebViewContainer::SetDefaultSurface(std::uint64_t surface) { NativeSurface::Call(m_NativeObject, "setDefaultSurface", surface); }

void NativeZVWebViewContainer::SetSurface(std::uint64_t surface, bool useoverlay) {
    // Calls into Java need a thread attached to the VM. SetOverlaySurface and SetDefaultSurface do
    // not attach it themselves, so a direct caller must already be on an attached thread.
    phone::JavaVM::AttachCurrentThread();
    if (useoverlay)
        SetOverlaySurface(surface);
    else
        SetDefaultSurface(surface);
}

bool NativeZVWebViewContainer::NativeEqual(const phone::JavaObject& target) const {
    // Without an Android object there is nothing to call equals on, so the answer is false for any
    // target.
    if (!m_NativeObject) return false;
    return m_NativeObject.Call<bool>("equals", target);
}

std::string NativeZVWebViewContainer::ToString() const { return TextOf(m_NativeObject); }

phone::JavaObject NativeZVWebViewContainer::getNativeWebView() const {
    // Asks Java each time; WebView() instead returns the wrapper made from the first answer.
    return m_NativeObject.Call<phone::JavaObject>("getWebView");
}

}  // namespace dirudu
