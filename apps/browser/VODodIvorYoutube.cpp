#include "apps/browser/VODodIvorYoutube.h"

#include "apps/browser/native/NativeZVWebViewContainerYoutube.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

VODodIvorYoutube::VODodIvorYoutube() { SetTag(TAG); }

engine::Ref<VODodIvorYoutube> VODodIvorYoutube::Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth,
                                                       int surfaceHeight, bool useMobileAgent) {
    engine::Ref<engine::SceneObject> object = Instantiate(TEMPLATE, parent);
    engine::Ref<VODodIvorYoutube> view = object ? object->GetComponent<VODodIvorYoutube>() : nullptr;
    if (view) view->Init(surfaceWidth, surfaceHeight, useMobileAgent);
    return view;
}

std::function<std::shared_ptr<NativeZVWebViewContainer>()> VODodIvorYoutube::ContainerFactory() const {
    return [] {
        engine::Debug::Log(std::string(TAG) + " PreCreate ...NativeZVWebViewContainerYoutube");
        auto created = std::make_shared<NativeZVWebViewContainerYoutube>();
        engine::Debug::Log(std::string(TAG) + " Create ... m_WebViewContainer = " + created->ToString());
        return std::static_pointer_cast<NativeZVWebViewContainer>(created);
    };
}

std::shared_ptr<NativeZVWebViewContainerYoutube> VODodIvorYoutube::webViewContainer() const {
    return std::static_pointer_cast<NativeZVWebViewContainerYoutube>(container());
}

void VODodIvorYoutube::NotifyPageStarted() {
    if (m_WebViewClient) m_WebViewClient->OnPageStarted();
}

void VODodIvorYoutube::NotifyPageFinished() {
    if (m_WebViewClient) m_WebViewClient->OnPageFinished();
}

void VODodIvorYoutube::NotifyReceivedTitle(const std::string& url, const std::string& title) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedTitle(url, title);
}

void VODodIvorYoutube::NotifyReceivedIcon(const std::string& url, const WebViewFavicon& favicon) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedIcon(url, favicon);
}

}  // namespace dirudu
