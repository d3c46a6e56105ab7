/*
 * Builds the sample scenes and their templates in code. Each scene function creates an object with
 * its example component, fills in the component's fields and, where the sample has controls, adds
 * a row of buttons that call it. The video and web examples get only a template path and clone the
 * layer themselves later, so RegisterTemplates has to run before they load. The screen-space scene
 * uses no template: it builds its layer and player directly and hands both to the example.
 */
#include "devtools/sdk_samples/overlay/OverlaySampleScenes.h"

#include "devtools/sdk_samples/overlay/OverlaySampleSettings.h"
#include "devtools/sdk_samples/overlay/OverlayVideoPlayerExample.h"
#include "devtools/sdk_samples/overlay/OverlayWebViewExample.h"
#include "devtools/sdk_samples/overlay/ScreenSpaceVideoExample.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/samples/ZVInteractiveItem.h"
#include "sdk/extensions/webbridge/InteractiveScreen.h"
#include "sdk/extensions/webbridge/WebOverlayItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The layers 2 m ahead, a little above the eyes, 16:9, leaving room for their buttons below within
// the glasses' view.
constexpr float kLayerWidth = 1.07f;
// With 1.07 this gives a ratio of about 1.78. Centred at a height of 0.08, the layer reaches from
// -0.22 to 0.38, which is why the buttons sit at -0.33.
constexpr float kLayerTall = 0.6f;
constexpr float kLayerHeight = 0.08f;

// A row of buttons on a canvas the laser reaches, below the layers.
void Buttons(const char* name, const std::vector<std::pair<const char*, std::function<void()>>>& buttons) {
    // Each button takes a step of 260 units, 220 for itself and 40 for the gap, and the 40 added
    // here completes the margins. Two buttons give a width of 560 with centres at -130 and 130,
    // leaving 40 units free at each end.
    const Vector2 size(260.0f * static_cast<float>(buttons.size()) + 40.0f, 130.0f);
    Ref<SceneObject> canvas = notices::WorldCanvas(name, {}, size);
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetPosition(Vector3(0.0f, -0.33f, 2.0f));
    notices::Panel("Background", canvas->transform(), Vector2(0, 0), size, engine::Color(0.08f, 0.08f, 0.1f, 0.6f));
    // Half the distance between the first and last centres, to the left, so the row is centred:
    // one button starts at 0, two at -130.
    float x = -130.0f * static_cast<float>(buttons.size() - 1);
    for (const auto& [label, click] : buttons) {
        Ref<engine::Button> button = notices::TextButton(label, canvas->transform(), Vector2(x, 0), Vector2(220, 90), label);
        button->onClick().AddListener(click);
        x += 260.0f;
    }
}

Ref<SceneObject> BuildVideoOverlay() {
    Ref<SceneObject> object = SceneObject::Create("VideoOverlay");
    // Switched off before the overlay is added, so the overlay is set up on an inactive object.
    // The example switches its clone on once it has subscribed to the surface event.
    object->SetActive(false);
    object->transform()->SetLocalPosition(Vector3(0.0f, kLayerHeight, 2.0f));
    object->transform()->SetLocalScale(Vector3(kLayerWidth, kLayerTall, 1.0f));
    Ref<ZVOverlay> overlay = object->AddComponent<ZVOverlay>();
    overlay->isExternalSurface = true;
    // The video surface borrows the web layer's default size, so changing those constants resizes
    // both.
    overlay->externalSurfaceWidth = WebOverlayItem::DefaultLayerWidth;
    overlay->externalSurfaceHeight = WebOverlayItem::DefaultLayerHeight;
    return object;
}

Ref<SceneObject> BuildWebOverlayItem() {
    Ref<SceneObject> root = SceneObject::Create("WebOverlayItem");
    // The root stays inactive until OverlayWebViewExample::Load has reset the item; the screen and
    // the close button hang below it.
    root->SetActive(false);
    Ref<SceneObject> screen = SceneObject::Create("WebOverlay", root->transform());
    screen->transform()->SetLocalPosition(Vector3(0.0f, kLayerHeight, 2.0f));
    screen->transform()->SetLocalScale(Vector3(kLayerWidth, kLayerTall, 0.01f));
    Ref<ZVOverlay> overlay = screen->AddComponent<ZVOverlay>();
    WebOverlayItem::ApplyOverlayAttributes(*overlay, WebOverlayItem::WebState::Normal);
    screen->AddComponent<engine::BoxCollider>();
    Ref<InteractiveScreen> touch = screen->AddComponent<InteractiveScreen>();

    // The close button: a small red block the laser clicks, below the page's right corner.
    Ref<SceneObject> close = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    close->SetName("CloseBtn");
    close->transform()->SetParent(root->transform(), false);
    // Placed from the layer's edges: x is 0.535 - 0.05 = 0.485, and y is 0.08 - 0.3 - 0.06 =
    // -0.28. The centre is thus 0.06 below the page's lower edge, more than half the block's 0.08
    // height, so the two don't overlap.
    close->transform()->SetLocalPosition(Vector3(kLayerWidth / 2 - 0.05f, kLayerHeight - kLayerTall / 2 - 0.06f, 2.0f));
    close->transform()->SetLocalScale(Vector3(0.08f, 0.08f, 0.02f));
    if (Ref<engine::MeshRenderer> renderer = close->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetColor(engine::Color(0.85f, 0.2f, 0.2f, 1.0f));
    // The laser needs a collider to hit; one is added only if the primitive came without it.
    if (!close->GetComponent<engine::BoxCollider>()) close->AddComponent<engine::BoxCollider>();

    Ref<WebOverlayItem> item = root->AddComponent<WebOverlayItem>();
    item->m_WebOverlay = overlay;
    item->m_InteractiveScreen = touch;
    item->m_CloseBtn = close->AddComponent<ZVInteractiveItem>();
    // The address is read as this object is built, so a later SetWebPageUrl doesn't change an item
    // that already exists.
    item->URL = OverlaySampleSettings::WebPageUrl();
    return root;
}

void BuildOverlayVideoPlayerExample() {
    Ref<SceneObject> object = SceneObject::Create(OverlayVideoPlayerExample::SCENE_NAME);
    Ref<OverlayVideoPlayerExample> example = object->AddComponent<OverlayVideoPlayerExample>();
    // The path is filled in after AddComponent and read in the example's Start, so this relies on
    // Start running later than this function.
    example->videoOverlayPrefab = OverlaySampleScenes::VideoOverlay;
    // The handlers outlive this function and hold their own reference to the example, which they
    // test on each click in case it has gone.
    Buttons("OverlayVideoButtons", {{"Normal", [example] { if (example) example->LoadNormalItem(); }},
                                    {"DRM", [example] { if (example) example->LoadDrmItem(); }}});
}

void BuildOverlayWebViewExample() {
    Ref<SceneObject> object = SceneObject::Create(OverlayWebViewExample::SCENE_NAME);
    Ref<OverlayWebViewExample> example = object->AddComponent<OverlayWebViewExample>();
    example->m_OverlayPrefab = OverlaySampleScenes::WebOverlay;
    Buttons("OverlayWebButtons", {{"Load", [example] { if (example) example->Load(); }}});
}

// The clip plays in a loop on a layer fixed to the head, 1.5 m ahead.
void BuildScreenSpaceVideoExample() {
    Ref<SceneObject> playerObject = SceneObject::Create("VideoPlayer");
    Ref<engine::VideoPlayer> player = playerObject->AddComponent<engine::VideoPlayer>();
    player->SetIsLooping(true);
    player->SetUrl(OverlaySampleSettings::VideoUriNormal());

    Ref<SceneObject> layer = SceneObject::Create("ScreenSpaceOverlay");
    // The layer is inactive while its flags are set, so that ActiveOnStart is already false when
    // it wakes.
    layer->SetActive(false);
    layer->transform()->SetPosition(Vector3(0.0f, 0.0f, 1.5f));
    layer->transform()->SetLocalScale(Vector3(0.8f, 0.45f, 1.0f));
    Ref<ZVOverlay> overlay = layer->AddComponent<ZVOverlay>();
    overlay->isScreenSpace = true;
    // The example registers the layer itself in Prepared, once the clip's size is known and the
    // texture exists.
    overlay->ActiveOnStart = false;
    layer->SetActive(true);

    Ref<SceneObject> object = SceneObject::Create(ScreenSpaceVideoExample::SCENE_NAME);
    Ref<ScreenSpaceVideoExample> example = object->AddComponent<ScreenSpaceVideoExample>();
    example->m_ZVOverlay = overlay;
    example->m_Player = player;
}

}  // namespace

const std::vector<OverlaySampleScenes::Scene>& OverlaySampleScenes::Scenes() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Listing a scene runs nothing; its objects are made when the caller invokes the
    // function.
    static const std::vector<Scene> scenes = {
        {OverlayVideoPlayerExample::SCENE_NAME, [] { BuildOverlayVideoPlayerExample(); }},
        {OverlayWebViewExample::SCENE_NAME, [] { BuildOverlayWebViewExample(); }},
        {ScreenSpaceVideoExample::SCENE_NAME, [] { BuildScreenSpaceVideoExample(); }},
    };
    return scenes;
}

// Only the builders are handed over here, under the same paths the scene functions give to their
// examples.
void OverlaySampleScenes::RegisterTemplates() {
    engine::Templates::Register(VideoOverlay, [] { return BuildVideoOverlay(); });
    engine::Templates::Register(WebOverlay, [] { return BuildWebOverlayItem(); });
}

}  // namespace dirudu
