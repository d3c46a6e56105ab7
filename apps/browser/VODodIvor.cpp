#include "apps/browser/VODodIvor.h"

#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

VODodIvor::VODodIvor() { SetTag(TAG); }

engine::Ref<VODodIvor> VODodIvor::Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth,
                                         int surfaceHeight, bool useMobileAgent) {
    engine::Ref<engine::SceneObject> object = Instantiate(TEMPLATE, parent);
    engine::Ref<VODodIvor> view = object ? object->GetComponent<VODodIvor>() : nullptr;
    if (view) view->Init(surfaceWidth, surfaceHeight, useMobileAgent);
    return view;
}

std::function<std::shared_ptr<NativeZVWebViewContainer>()> VODodIvor::ContainerFactory() const {
    return [] { return std::make_shared<NativeZVWebViewContainer>(); };
}

void VODodIvor::NotifyPageStarted() {
    if (m_WebViewClient) m_WebViewClient->OnPageStarted();
}

void VODodIvor::NotifyPageFinished() {
    if (m_WebViewClient) m_WebViewClient->OnPageFinished();
}

void VODodIvor::NotifyReceivedTitle(const std::string& url, const std::string& title) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedTitle(url, title);
}

void VODodIvor::NotifyReceivedIcon(const std::string& url, const WebViewFavicon& favicon) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedIcon(url, favicon);
}

}  // namespace dirudu
