/*
 * Builds the splash screen from its template, hands the url to the video player and passes that
 * player's events on as its own. Both the end and the first error destroy the object, so listeners
 * get their event before it goes.
 */
#include "home/shell/startup/OverlaySplashScreen.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "home/shell/startup/FollowCameraPlacement.h"
#include "home/shell/startup/OverlayVideoPlayer.h"

namespace dirudu {

engine::Ref<OverlaySplashScreen> OverlaySplashScreen::Create(const std::string& url, bool followcam) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TemplatePath);
    if (!object) return nullptr;
    engine::Ref<OverlaySplashScreen> splash = object->GetComponent<OverlaySplashScreen>();
    if (!splash) return nullptr;
    if (splash->m_OverlayVideoPlayer) splash->m_OverlayVideoPlayer->SetVideoUrl(url);
    if (followcam) HangUnderFollowCameraRoot(object->transform());
    return splash;
}

void OverlaySplashScreen::Awake() {
    if (!m_OverlayVideoPlayer) {
        m_Error = "the overlay has no video player";
        return;
    }
    m_OverlayVideoPlayer->OnVideoEnd.Subscribe([this] {
        OnSplashScreenEnd.Invoke();
        engine::Object::Destroy(sceneObject());
    });
    m_OverlayVideoPlayer->OnVideoResourceReady.Subscribe([this] { OnSplashScreenReady.Invoke(); });
    m_OverlayVideoPlayer->OnVideoError.Subscribe([this](const std::string& text) {
        // Only the first error counts: a later one neither replaces the text nor raises the event
        // again.
        if (m_Error) return;
        // Stored before the event, because Create calls SetVideoUrl before its caller can
        // subscribe.
        m_Error = text;
        OnSplashScreenError.Invoke(text);
        engine::Object::Destroy(sceneObject());
    });
}

}  // namespace dirudu
