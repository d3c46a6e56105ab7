/*
 * Each method passes its call to the Java display object by name, so a method name or argument
 * type changed here has to match the Java class. Sizes, ids and the name are asked for again on
 * each call. The page control is the one answer kept.
 */
#include "android/web/WebDisplayProxy.h"

#include "android/web/NativeWebPresentation.h"
#include "android/web/NativeWebPresentationCallback.h"

namespace dirudu {

int WebDisplayProxy::GetDisplayId() { return m_NativeObject.Call<std::int32_t>("getDisplayId"); }
int WebDisplayProxy::GetWidth() { return m_NativeObject.Call<std::int32_t>("getWidth"); }
int WebDisplayProxy::GetHeight() { return m_NativeObject.Call<std::int32_t>("getHeight"); }
int WebDisplayProxy::CreateTexture() { return m_NativeObject.Call<std::int32_t>("createTexture"); }
int WebDisplayProxy::GetTextureId() { return m_NativeObject.Call<std::int32_t>("getTextureId"); }
std::string WebDisplayProxy::GetName() { return m_NativeObject.Call<std::string>("getName"); }
void WebDisplayProxy::Update() { m_NativeObject.Call("update"); }
void WebDisplayProxy::Pause() { m_NativeObject.Call("pause"); }
void WebDisplayProxy::Resume() { m_NativeObject.Call("resume"); }

void WebDisplayProxy::Search(const std::string& queryString, bool useMobileUserAgent) {
    m_NativeObject.Call("search", queryString, useMobileUserAgent);
}

void WebDisplayProxy::SetWebPresentationCallback(const std::shared_ptr<IWebPresentationListener>& listener) {
    // The listener is wrapped in a new Java callback on each call, even when the same listener is
    // set twice. A null listener crosses as a Java null, which takes the explicit second call.
    if (listener)
        m_NativeObject.Call("setWebPresentationCallback", std::make_shared<NativeWebPresentationCallback>(listener));
    else
        m_NativeObject.Call("setWebPresentationCallback", nullptr);
}

std::shared_ptr<NativeWebPresentation> WebDisplayProxy::WebPresentation() {
    if (m_WebPresentation) return m_WebPresentation;
    phone::JavaObject presentation = m_NativeObject.Call<phone::JavaObject>("getPresentation");
    // An empty answer is not stored, so the next call asks again. Once stored, the same object is
    // returned for as long as this proxy lives.
    if (presentation) m_WebPresentation = std::make_shared<NativeWebPresentation>(std::move(presentation));
    return m_WebPresentation;
}

}  // namespace dirudu
