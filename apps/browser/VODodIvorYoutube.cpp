/*
 * Runs the browser's web view over the online-video container. The factory makes that container as
 * the base type, and webViewContainer casts it back for callers that need the video side.
 */
#include "apps/browser/VODodIvorYoutube.h"

#include "apps/browser/native/NativeZVWebViewContainerYoutube.h"
#include "engine/app/Debug.h"

namespace dirudu {

VODodIvorYoutube::VODodIvorYoutube() { SetTag(TAG); }

engine::Ref<VODodIvorYoutube> VODodIvorYoutube::Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth,
                                                       int surfaceHeight, bool useMobileAgent) {
    return CreateView<VODodIvorYoutube>(TEMPLATE, parent, surfaceWidth, surfaceHeight, useMobileAgent);
}

std::function<std::shared_ptr<NativeZVWebViewContainer>()> VODodIvorYoutube::ContainerFactory() const {
    return [] {
        // Logged before and after the construction, so a first line without the second points at
        // the constructor.
        engine::Debug::Log(std::string(TAG) + " PreCreate ...NativeZVWebViewContainerYoutube");
        auto created = std::make_shared<NativeZVWebViewContainerYoutube>();
        engine::Debug::Log(std::string(TAG) + " Create ... m_WebViewContainer = " + created->ToString());
        return std::static_pointer_cast<NativeZVWebViewContainer>(created);
    };
}

std::shared_ptr<NativeZVWebViewContainerYoutube> VODodIvorYoutube::webViewContainer() const {
    // The cast is unchecked and relies on the factory above making this very type; a null
    // container stays null.
    return std::static_pointer_cast<NativeZVWebViewContainerYoutube>(container());
}

}  // namespace dirudu
