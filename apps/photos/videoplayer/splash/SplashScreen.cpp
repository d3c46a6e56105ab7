/*
 * Builds the splash's object tree in code, registers it as a template and hands out instances that
 * load a video. The tree has three levels that matter: the splash on the root, the player below
 * it, and the player's screen with one quad per eye. Create instantiates the tree and passes the
 * video path to the player, which loads and starts it by itself. From then on the player's events
 * drive the splash: a loaded video is passed on as ready, and the end of the video is announced
 * before the whole tree is destroyed.
 */
#include "apps/photos/videoplayer/splash/SplashScreen.h"

#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/splash/SplashVideoPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/video/VideoPlayer.h"
#include "home/shell/startup/FollowCameraPlacement.h"

namespace dirudu {
namespace {

// This is a local offset along z. SplashVideoPlayer::Awake reads the resulting world z to size the
// screen, so a new distance changes the scale with it and the picture still covers the same angle.
constexpr float kScreenDistance = 10.0f;

// Each call makes a material of its own, so the left and right quads can show different parts of
// one picture.
engine::Ref<engine::MeshRenderer> EyeQuad(const char* name, const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> quad = engine::SceneObject::Create(name, parent);
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    engine::Ref<engine::MeshRenderer> renderer = quad->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    return renderer;
}

// The player, and a flat screen in front drawn by one renderer per eye.
engine::Ref<engine::SceneObject> BuildSplashScreen() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(SplashScreen::TemplatePath);
    // The root stays inactive until all references are set, because both Awake methods read them:
    // without m_MediaPlayer, m_NormalScreen or m_SplashVideoPlayer in place they would skip their
    // setup.
    root->SetActive(false);
    engine::Ref<engine::SceneObject> playerObject = engine::SceneObject::Create("SplashVideoPlayer", root->transform());
    engine::Ref<engine::VideoPlayer> media = playerObject->AddComponent<engine::VideoPlayer>();
    media->SetPlayOnAwake(false);
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("NormalScreen", playerObject->transform());
    screen->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, kScreenDistance));
    engine::Ref<engine::SceneObject> movie = engine::SceneObject::Create("MovieScreen", screen->transform());
    engine::Ref<ScreenController> controller = screen->AddComponent<ScreenController>();
    controller->movieScreen = movie;
    controller->movieLeftScreenRenderer = EyeQuad("Left", movie->transform());
    controller->movieRightScreenRenderer = EyeQuad("Right", movie->transform());
    engine::Ref<SplashVideoPlayer> player = playerObject->AddComponent<SplashVideoPlayer>();
    player->m_MediaPlayer = media;
    player->m_ScreenController = controller;
    player->m_NormalScreen = screen->transform();
    root->AddComponent<SplashScreen>()->m_SplashVideoPlayer = player;
    root->SetActive(true);
    return root;
}

}  // namespace

void SplashScreen::RegisterTemplate() { engine::Templates::Register(TemplatePath, BuildSplashScreen); }

// Returns null when the template gives no object or the object carries no SplashScreen, so callers
// must check the result.
engine::Ref<SplashScreen> SplashScreen::Create(const std::string& url, bool followcam) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TemplatePath);
    if (!object) return nullptr;
    engine::Ref<SplashScreen> splash = object->GetComponent<SplashScreen>();
    if (!splash) return nullptr;
    // The player's Awake has to come before this call, since SetVideoUrl only loads once the
    // underlying player has been created there.
    if (splash->m_SplashVideoPlayer) splash->m_SplashVideoPlayer->SetVideoUrl(url);
    if (followcam) HangUnderFollowCameraRoot(object->transform());
    return splash;
}

engine::Ref<engine::SceneObject> SplashScreen::FindObject() {
    engine::Ref<SplashScreen> splash = engine::Object::FindObjectOfType<SplashScreen>();
    return splash ? splash->sceneObject() : engine::Ref<engine::SceneObject>();
}

void SplashScreen::Awake() {
    if (!m_SplashVideoPlayer) return;
    m_SplashVideoPlayer->OnVideoEnd.Subscribe([this] {
        // Listeners run before the destroy request, so they can still use the splash and its
        // object while handling the end.
        OnSplashScreenEnd.Invoke();
        engine::Object::Destroy(sceneObject());
    });
    m_SplashVideoPlayer->OnVideoResourceReady.Subscribe([this] { OnSplashScreenReady.Invoke(); });
}

}  // namespace dirudu
