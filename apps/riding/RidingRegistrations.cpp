/*
 * Builds the riding application's scene objects in code and registers the builders as named
 * templates, beside the registrations of the module and its two services. Small helpers make
 * texts, pictures, buttons and canvases; larger builders assemble a panel from them, add its
 * widget component and put the finished parts into the widget's public fields. Lists and panels
 * refer to further templates by name, which makes the names a contract between builder,
 * registration and user. Pages and panels are laid out in canvas units, scenery and plates in
 * metres, with a scale joining the two.
 */
#include "apps/riding/RidingRegistrations.h"

#include <cmath>
#include <memory>
#include <string>

#include "apps/riding/BicycleKeyController.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ExitApp.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/LoadingView.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MoveApp.h"
#include "apps/riding/panels/RemindForwardWidget.h"
#include "apps/riding/RidingAppService.h"
#include "apps/riding/RidingSharedRide.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/AnimalView.h"
#include "apps/riding/panels/MilestoneCompleteView.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingBottomWidget.h"
#include "apps/riding/panels/RidingRightWidget.h"
#include "apps/riding/panels/MilestoneView.h"
#include "apps/riding/panels/CyclePassportWidget.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/TrianglesWidget.h"
#include "apps/riding/panels/ReadyRideWidget.h"
#include "apps/riding/panels/RideCompleteWidget.h"
#include "apps/riding/behaviours/ButtonPopText.h"
#include "apps/riding/behaviours/AudioPlayerBehaviour.h"
#include "engine/ui/controls/Button.h"
#include "apps/riding/behaviours/UIElementInOutEffect.h"
#include "apps/riding/panels/PauseTextView.h"
#include "apps/riding/panels/RidingSlider.h"
#include "apps/riding/panels/SoundSwitchBtn.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/riding/routes/CyclingPassportItem.h"
#include "apps/riding/routes/EarthContinentItem.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/riding/routes/PreviewViewWidget.h"
#include "apps/riding/routes/TerrainItem.h"
#include "apps/riding/routes/VideoViewItem.h"
#include "apps/riding/routes/ViewportItemMoveZY.h"
#include "apps/riding/routes/BicyclePathItem.h"
#include "apps/riding/routes/ScrollViewSelectPath.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/video/VideoPlayer.h"
#include "framework/modules/ModuleRegistry.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/pictures/Picture.h"
#include "ui/localization/Localization.h"
#include "ui/math/CurveMeshObject.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Template names: a builder that needs another template, such as the route list with kPathItem,
// stores the string, so it must equal the one passed to Templates::Register at the end.
constexpr const char* kHomePage = "BicyclePrefabs/HomePage";
constexpr const char* kPathItem = "BicyclePrefabs/BicyclePathItem";
// A canvas unit in metres: the riding scene is 0.8 m wide (before the window's own scale).
constexpr float kCanvasUnit = 0.001f;
// In canvas units, which CanvasRoot turns into 0.8 m by 0.52 m. The title, list, passport and
// globe take their places from these two, while the fixed margins in those formulas do not scale
// with them.
constexpr float kPageWidth = 800.0f;
constexpr float kPageHeight = 520.0f;
// Height of one route card; with the spacing of 12 below, the cards repeat every 102 units.
constexpr float kCellHeight = 90.0f;
// The route list's height on the home page, under its title.
constexpr float kListHeight = kPageHeight - 100.0f;
constexpr float kCellSpacing = 12.0f;
// The 420-unit list can touch at most five cards that stand 102 units apart, so seven views leave
// two to spare. A taller list or lower cards would need this count checked again.
constexpr int kPooledViews = 7;
constexpr int kRouteVideoPlayers = 2;
constexpr int kCardTerrainSlots = 3;
constexpr int kPreviewViews = 2;
// The globe's diameter and its markers' scale, in the page's canvas units.
constexpr float kGlobeSize = 260.0f;
constexpr float kMarkerScale = 0.0022f;
constexpr const char* kPlayerVideoView = "BicyclePrefabs/PlayerVideoView";
constexpr const char* kReadyRide = "BicyclePrefabs/ReadyRide";
constexpr float kReadyWidth = 520.0f;
constexpr float kReadyHeight = 320.0f;
// The route screen's width before its placements' scale, metres, and its arc, radians.
constexpr float kScreenWidth = 0.48f;
constexpr float kScreenArc = 0.6f;

using engine::NewRect;

// Makes white text that lets the laser through, so a label over a button leaves the press to the
// face beneath. Position and size are in the units of the parent, and callers that need another
// colour set it afterwards.
Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                         engine::TextAnchor alignment) {
    Ref<engine::Text> text = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetColor(Color(1, 1, 1, 1));
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// Unlike TextAt, this leaves the image's raycast target as it is, because RideButton uses the
// picture as the face to press. Callers with a purely decorative picture switch the target off
// themselves.
Ref<engine::Image> PictureAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                             const std::string& picture) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(image, picture);
    return image;
}

// A world-space canvas of the riding scene.
Ref<engine::RectTransform> CanvasRoot(const std::string& name, Vector2 size) {
    // Made without a parent; callers here that attach it pass false to SetParent, which keeps the
    // local scale set below.
    Ref<engine::RectTransform> root = NewRect(name, {}, {0, 0}, size);
    // The default scale of 1 mm a unit. Builders with another unit, such as the ride screen and
    // the milestone signs, overwrite it on the returned root.
    root->SetLocalScale(Vector3::one * kCanvasUnit);
    root->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    root->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    root->sceneObject()->AddComponent<CanvasRaycastTarget>();
    return root;
}

// A button: its face under the laser, its picture or text over it.
Ref<ButtonInteractive> RideButton(const char* name, const Ref<Transform>& parent, Vector2 at, Vector2 size, const std::string& picture) {
    // Picture, laser item and button share one scene object, so a caller can get the Image or the
    // ARInteractiveItem back from the returned button with GetComponent, as the sound and share
    // buttons do.
    Ref<engine::Image> face = PictureAt(name, parent, at, size, picture);
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    return face->sceneObject()->AddComponent<ButtonInteractive>();
}

// A light button's dark label across its whole face.
void ButtonLabel(const Ref<ButtonInteractive>& button, Vector2 size, const std::string& key) {
    Ref<engine::Text> text = TextAt("Text", button->transform(), {0, 0}, size, 24, engine::TextAnchor::MiddleCenter);
    text->SetText(Localization::GetText(key));
    // Replaces the white that TextAt gave, which would be hard to read on a light face.
    text->SetColor(Color(0.1f, 0.1f, 0.12f, 1));
}

// A hidden terrain slot, shown when its route has that terrain.
Ref<TerrainItem> TerrainAt(const std::string& name, const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    Ref<engine::RawImage> image = NewRect(name, parent, at, size)->sceneObject()->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    // The item sits on the same object as its image, so activating that object shows the slot.
    // Until then it is built but hidden.
    Ref<TerrainItem> item = image->sceneObject()->AddComponent<TerrainItem>();
    item->m_TerrainImage = image;
    image->sceneObject()->SetActive(false);
    return item;
}

// The first of a picture's sprites, or the second: none where the picture lacks it.
Ref<engine::Sprite> SpriteOf(const std::vector<Ref<engine::Sprite>>& sprites, size_t index) {
    // The list may be shorter than the names asked for; index 1 of a single sprite yields an empty
    // Ref instead of reading past the end.
    return index < sprites.size() ? sprites[index] : Ref<engine::Sprite>();
}

// A single column of cells under the laser, scrolled up and down; the list on it places its views itself.
Ref<engine::ScrollRect> CellColumn(const Ref<engine::RectTransform>& viewport, Vector2 cell, Vector2 spacing, const engine::RectOffset& padding) {
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    // At an opacity of 0.01 the image is practically invisible, yet it gives the whole viewport a
    // surface for the laser, the gaps between cells included, so a drag can begin there.
    viewport->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.01f));
    viewport->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {0, 0});
    // Anchors and pivot lie in the upper left corner, so places inside the content count
    // rightwards from 0 and downwards from 0 as negative y. The cards anchor themselves to the
    // same corner.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    Ref<engine::GridLayoutGroup> grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    grid->SetPadding(padding);
    grid->SetConstraintCount(1);
    // The grid stays on the content as a carrier of cell size, spacing and padding. Enabled, it
    // would arrange the children itself and work against the places the list gives them.
    grid->SetEnabled(false);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    return scroll;
}

// A coloured primitive, unlit, under its parent.
Ref<SceneObject> ColouredShape(engine::PrimitiveType type, const char* name, const Ref<Transform>& parent, Vector3 scale,
                               const char* shader, const Color& colour) {
    Ref<SceneObject> shape = engine::Primitives::CreatePrimitive(type);
    shape->SetName(name);
    // With false the local values are kept, so the scale set next is relative to the parent: a
    // globe of 260 below a canvas of 0.001 measures 0.26 m.
    shape->transform()->SetParent(parent, false);
    shape->transform()->SetLocalScale(scale);
    // A new material for each shape: the colour is written into the material itself, so shapes
    // sharing one would all take the last colour.
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find(shader));
    material->SetColor("_Color", colour);
    shape->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return shape;
}

// A hidden panel on the page's own backing.
Ref<engine::RectTransform> PanelRoot(const std::string& name, Vector2 size) {
    Ref<engine::RectTransform> root = CanvasRoot(name, size);
    // Hidden before the backing and the caller's widget are added, so no half-built panel comes
    // into view.
    root->sceneObject()->SetActive(false);
    Picture::Show(root->sceneObject()->AddComponent<engine::Image>(), "window_page_panel");
    return root;
}

// The riding scene under the window: the panel manager with the exit and move buttons.
Ref<SceneObject> BuildParent() {
    Ref<SceneObject> root = SceneObject::Create("BicycleParent");
    // Stays inactive while the children are attached and is returned that way; showing it is left
    // to the user of the template.
    root->SetActive(false);
    root->AddComponent<BicycleUIManager>();
    root->AddComponent<BicycleKeyController>();
    Ref<engine::RectTransform> bar = CanvasRoot("ButtonBar", {kPageWidth, 60});
    bar->SetParent(root->transform(), false);
    // The root is measured in metres, hence the factor: -(260 + 50) * 0.001 = -0.31 m. With a bar
    // 60 units high, its upper edge is 20 mm below the page.
    bar->SetLocalPosition(Vector3(0, -(kPageHeight * 0.5f + 50.0f) * kCanvasUnit, 0));
    RideButton("MoveButton", bar, {-40, 0}, {48, 48}, "move")->sceneObject()->AddComponent<MoveApp>();
    RideButton("ExitButton", bar, {40, 0}, {48, 48}, "close")->sceneObject()->AddComponent<ExitApp>();
    // The route video players: the ride's and the route list's previews.
    for (int i = 0; i < kRouteVideoPlayers; ++i) {
        Ref<SceneObject> player = SceneObject::Create("MediaPlayer" + std::to_string(i), root->transform());
        // Keeps playback from starting merely because the player's object wakes up.
        player->AddComponent<engine::VideoPlayer>()->SetPlayOnAwake(false);
        player->AddComponent<MediaPlayerItem>();
    }
    return root;
}

Ref<SceneObject> BuildPathItem() {
    // The width of 720 plus the list's padding of 20 on each side fills the 760-unit viewport.
    // BuildHomePage gives CellColumn the same cell size, and the two have to agree.
    Ref<engine::RectTransform> root = NewRect("BicyclePathItem", {}, {0, 0}, {kPageWidth - 80.0f, kCellHeight});
    // Placed from the content's upper left corner, as the list computes its places.
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<engine::Image> face = root->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(face, "button_panel");
    // The card's left edge, 360 left of its centre. The cover at left + 75 = -285 and 130 wide
    // therefore runs from -350 to -220, and -left is the right edge.
    const float left = -(kPageWidth - 80.0f) * 0.5f;
    // The cover, with the riding icon until the route's own arrives.
    Ref<engine::RawImage> cover = NewRect("Cover", root, {left + 75.0f, 0}, {130, 74})->sceneObject()->AddComponent<engine::RawImage>();
    cover->SetRaycastTarget(false);
    PictureAt("Icon", cover->transform(), {0, 0}, {40, 40}, "app_riding")->SetRaycastTarget(false);
    Ref<BicyclePathItem> item = root->sceneObject()->AddComponent<BicyclePathItem>();
    item->m_PreviewImage = cover;
    // The text boxes are 500 wide around 60, so both lines start at x = -190, 30 units right of
    // the cover.
    item->m_TitleText = TextAt("Title", root, {60, 16}, {kPageWidth - 300.0f, 36}, 26, engine::TextAnchor::MiddleLeft);
    item->m_PlaceText = TextAt("Place", root, {60, -22}, {kPageWidth - 300.0f, 28}, 18, engine::TextAnchor::MiddleLeft);
    // Slots run from the right edge inwards: -left - 30 = 330, then 288 and 246, each 36 wide with
    // 6 between them.
    for (int i = 0; i < kCardTerrainSlots; ++i)
        item->m_TerrainItems.push_back(
            TerrainAt("Terrain" + std::to_string(i), root, {-left - 30.0f - 42.0f * static_cast<float>(i), 0}, {36, 36}));
    // Left of the page, which the window shows 1.4 times its size.
    item->m_ShowVideoDistance = 0.86f;
    // Its bounds are the list's, given when the list first fills the card.
    root->sceneObject()->AddComponent<ViewportItemMoveZY>();
    return root->sceneObject();
}

// The globe right of the route list, with a marker for each continent at its place.
void BuildEarth(const Ref<Transform>& page) {
    struct Continent {
        const char* key;
        float latitude, longitude;
    };
    // Rough middles of the continents in degrees, with south and west negative. The key also
    // becomes the name of the marker's object.
    static constexpr Continent kContinents[] = {{"NorthAmerica", 45, -100}, {"SouthAmerica", -15, -60}, {"Europe", 50, 15},
                                                {"Africa", 5, 20},         {"Asia", 45, 90},         {"Australia", -25, 135},
                                                {"Antarctica", -80, 0}};
    Ref<SceneObject> panel = SceneObject::Create("EarthWidget", page);
    // The globe's centre lies at x = 400 + 170 = 570; with a radius of 130 its left side is at
    // 440, 40 units clear of the page's right edge.
    panel->transform()->SetLocalPosition(Vector3(kPageWidth * 0.5f + 170.0f, -20.0f, 0.0f));
    Ref<SceneObject> globe = ColouredShape(engine::PrimitiveType::Sphere, "Earth", panel->transform(), Vector3::one * kGlobeSize,
                                           "Unlit/Color", Color(0.16f, 0.42f, 0.78f, 1));
    // The laser presses and drags the globe on its own sphere.
    globe->AddComponent<engine::SphereCollider>();
    // Collider, laser item and rotation are on the globe itself and the markers are its children,
    // so turning the globe carries them along.
    globe->AddComponent<ARInteractiveItem>();
    globe->AddComponent<EarthRotation>();
    constexpr float kRadians = 3.14159265f / 180.0f;
    for (const Continent& continent : kContinents) {
        // For North America, 45 and -100 degrees, the position computed next is about (-0.36,
        // 0.37, 0.06): left, up and just behind the globe's middle. The factor 0.52 exceeds the
        // sphere's radius of 0.5, which lifts a marker 0.02 * 260 = 5.2 page units off the
        // surface.
        const float lat = continent.latitude * kRadians, lon = continent.longitude * kRadians;
        // Just above the surface of the unit-diameter sphere; longitude 0 faces the wearer.
        const Vector3 at = Vector3(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)) * 0.52f;
        // Named by its continent's key; its halo, outline, name and routes are its first four children.
        Ref<engine::RectTransform> marker = NewRect(continent.key, globe->transform(), {0, 0}, {200, 90});
        // Overwrites the flat place NewRect gave; the three coordinates are fractions of the
        // globe's diameter, since the globe's scale applies to its children.
        marker->SetLocalPosition(at);
        marker->SetLocalScale(Vector3::one * kMarkerScale);
        Ref<engine::Image> halo = PictureAt("Halo", marker, {0, 18}, {56, 56}, "recording");
        // Halo and outline begin with alpha 0, so they hold their places in the child order but
        // stay invisible until their colour is changed.
        halo->SetColor(Color(1, 0.85f, 0.3f, 0));
        halo->SetRaycastTarget(false);
        Ref<engine::Image> outline = PictureAt("Outline", marker, {0, 18}, {72, 72}, "reticle");
        outline->SetColor(Color(1, 1, 1, 0));
        outline->SetRaycastTarget(false);
        // Both texts are built empty. Another child added before them would shift their index and
        // break the order stated above.
        TextAt("Name", marker, {0, -22}, {200, 30}, 24, engine::TextAnchor::MiddleCenter);
        TextAt("Routes", marker, {0, -48}, {200, 24}, 18, engine::TextAnchor::MiddleCenter);
        marker->sceneObject()->AddComponent<EarthContinentItem>()->parent = globe->transform();
    }
    Ref<EarthWidget> widget = panel->AddComponent<EarthWidget>();
    // One, not kCanvasUnit: the globe's panel is a child of the page, whose canvas scale already
    // applies. The free-standing panels further down open to kCanvasUnit instead.
    widget->m_OpenedScale = Vector3::one;
}

constexpr const char* kPassportItem = "BicyclePrefabs/CyclingPassportItem";
// The passport's cells are 40 narrower, 300; with 10 of padding on each side they fill the
// 320-unit viewport, which in turn leaves 10 at either side of the panel.
constexpr float kPassportWidth = 340.0f;
constexpr float kPassportHeight = 460.0f;
constexpr float kPassportCellHeight = 96.0f;
// Cards repeat every 106 units in a viewport 392 high, so at most five are in view at once and the
// sixth view is the spare.
constexpr int kPassportViews = 6;

// A ridden route's card: cover, name, country and length, terrain, and the ridden share.
Ref<SceneObject> BuildPassportItem() {
    const float width = kPassportWidth - 40.0f;
    Ref<engine::RectTransform> root = NewRect("CyclingPassportItem", {}, {0, 0}, {width, kPassportCellHeight});
    // Anchored to the upper left corner like the route card, since the same kind of list places it
    // from there.
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Picture::Show(root->sceneObject()->AddComponent<engine::Image>(), "button_panel");
    const float left = -width * 0.5f;
    Ref<engine::RawImage> cover = NewRect("Cover", root, {left + 55.0f, 0}, {96, 54})->sceneObject()->AddComponent<engine::RawImage>();
    cover->SetRaycastTarget(false);
    Ref<CyclingPassportItem> item = root->sceneObject()->AddComponent<CyclingPassportItem>();
    item->m_PreviewImage = cover;
    item->m_NameText = TextAt("Name", root, {10, 24}, {120, 30}, 20, engine::TextAnchor::MiddleLeft);
    item->m_CountryText = TextAt("Country", root, {10, -2}, {120, 24}, 16, engine::TextAnchor::MiddleLeft);
    item->m_VedioLengthText = TextAt("Length", root, {10, -26}, {120, 24}, 16, engine::TextAnchor::MiddleLeft);
    // Here the slots run rightwards, at 62 and 88, unlike those of the route card. With a width of
    // 22 the second ends at 99, just before the progress mark, which begins at 103.
    for (int i = 0; i < 2; ++i)
        item->m_TerrainItems.push_back(
            TerrainAt("Terrain" + std::to_string(i), root, {-left - 88.0f + 26.0f * static_cast<float>(i), -28}, {22, 22}));
    Ref<engine::Image> mark = PictureAt("Progress", root, {-left - 30.0f, 14}, {34, 34}, "bicycle_unfinished");
    mark->SetRaycastTarget(false);
    // The sprite behind the name "unfinished" is the one shown for a route ridden to its end.
    const std::vector<Ref<engine::Sprite>> marks = Picture::Sprites(mark, {"bicycle_finished", "bicycle_unfinished"});
    item->m_UnFinishedSprite = SpriteOf(marks, 0);
    item->m_FinishedSprite = SpriteOf(marks, 1);
    item->m_ProgressImage = mark;
    item->m_ProgressText = TextAt("ProgressText", root, {-left - 34.0f, -18}, {70, 26}, 16, engine::TextAnchor::MiddleCenter);
    return root->sceneObject();
}

// The passport at the page's upper left: its button folds out the list of ridden routes over the
// page's left side, a little before it.
Ref<ScrollViewOptimizationTool> BuildPassport(const Ref<Transform>& page) {
    // Zero-sized and centred on the page, so the positions of its children are page positions.
    Ref<engine::RectTransform> panel = NewRect("CyclePassportWidget", page, {0, 0}, {0, 0});
    Ref<ButtonInteractive> button =
        RideButton("CycleBtn", panel, {-kPageWidth * 0.5f + 50.0f, kPageHeight * 0.5f - 36.0f}, {52, 52}, "bicycle_passport");
    // The folded-out view's left edge, -380. The view, 340 wide around -210, ends at -40, and the
    // line stands at -32, 8 units to its right.
    const float left = -kPageWidth * 0.5f + 20.0f;
    Ref<engine::Image> line = PictureAt("CycleLine", panel, {left + kPassportWidth + 8.0f, -30}, {4, kPassportHeight}, "button_panel");
    line->SetRaycastTarget(false);
    line->sceneObject()->SetActive(false);
    Ref<engine::RectTransform> view = NewRect("PassportView", panel, {left + kPassportWidth * 0.5f, -30}, {kPassportWidth, kPassportHeight});
    // NewRect takes a flat position, so the depth is added afterwards: -40 units bring the list,
    // and the line below it, 40 mm in front of the page, before the window's own scale.
    view->SetLocalPosition(Vector3(view->localPosition().x, view->localPosition().y, -40.0f));
    line->transform()->SetLocalPosition(Vector3(line->transform()->localPosition().x, line->transform()->localPosition().y, -40.0f));
    // Collapsed to a hundredth and inactive until the passport is opened; its full size is the
    // m_OpenedScale set below.
    view->SetLocalScale(Vector3::one * 0.01f);
    view->sceneObject()->SetActive(false);
    Picture::Show(view->sceneObject()->AddComponent<engine::Image>(), "window_page_panel");
    TextAt("Title", view, {0, kPassportHeight * 0.5f - 28.0f}, {kPassportWidth - 40.0f, 40}, 24, engine::TextAnchor::MiddleCenter)
        ->SetText(Localization::GetText("bicycle_passport"));
    // The list is 392 high around -24, so its upper edge is at 172, 10 units below the title's
    // box, and its lower edge leaves 10 at the panel's foot.
    Ref<engine::RectTransform> viewport = NewRect("PassportList", view, {0, -24}, {kPassportWidth - 20.0f, kPassportHeight - 68.0f});
    CellColumn(viewport, {kPassportWidth - 40.0f, kPassportCellHeight}, {0, 10}, engine::RectOffset(10, 10, 6, 6));
    // Joins a viewport that CellColumn has already fitted with the scroll rect and its content.
    // Keep that order, since the list works on both.
    Ref<ScrollViewOptimizationTool> list = viewport->sceneObject()->AddComponent<ScrollViewOptimizationTool>();
    list->fixedCount = kPassportViews;
    list->itemPrefab = kPassportItem;
    view->sceneObject()->AddComponent<PassportView>();
    Ref<CyclePassportWidget> widget = panel->sceneObject()->AddComponent<CyclePassportWidget>();
    widget->m_CycleBtn = button;
    widget->m_PassportView = view->sceneObject();
    widget->m_CycleLine = line->sceneObject();
    widget->m_OpenedScale = Vector3::one;
    // Handed back because the home page, not the passport widget, holds this list.
    return list;
}

// The home page: the route list under the loading indicator.
Ref<SceneObject> BuildHomePage() {
    Ref<engine::RectTransform> root = CanvasRoot("HomePage", {kPageWidth, kPageHeight});
    Ref<engine::Image> back = root->sceneObject()->AddComponent<engine::Image>();
    // Opaque: the home's bars stand behind the window.
    Picture::Show(back, "window_page_panel");
    TextAt("Title", root, {0, kPageHeight * 0.5f - 36.0f}, {kPageWidth - 60.0f, 48}, 30, engine::TextAnchor::MiddleCenter)
        ->SetText("Cycling");
    // The continent of the routes in view, at the title's right.
    Ref<engine::RectTransform> continent =
        NewRect("SelectPathWidget", root, {kPageWidth * 0.5f - 140.0f, kPageHeight * 0.5f - 36.0f}, {240, 48});
    Ref<SelectPathWidget> title = continent->sceneObject()->AddComponent<SelectPathWidget>();
    // Right-aligned in a box from 140 to 380, so a longer name grows leftwards and the margin at
    // the page's edge stays the same.
    title->m_ContinentText = TextAt("Continent", continent, {0, 0}, {240, 48}, 22, engine::TextAnchor::MiddleRight);
    Ref<engine::RectTransform> viewport =
        NewRect("RouteList", root, {0, -30}, {kPageWidth - 40.0f, kListHeight});
    // Cells of 720 and 2 * 20 of padding fill the viewport's 760. Its height of 420 around -30
    // runs from 180 down to -240, which starts 20 units under the title's box.
    CellColumn(viewport, {kPageWidth - 80.0f, kCellHeight}, {0, kCellSpacing}, engine::RectOffset(20, 20, 10, 10));
    Ref<ScrollViewOptimizationTool> list = viewport->sceneObject()->AddComponent<ScrollViewSelectPath>();
    list->fixedCount = kPooledViews;
    list->itemPrefab = kPathItem;
    // The band in which the cards stay flat: half a card inside the list's upper and lower edges.
    const float band = (kListHeight - kCellHeight) * 0.5f;
    // Children of the viewport, not of the content, so the two marks stay put while the cards
    // scroll past. They stand at 165 and -165, from (420 - 90) / 2.
    Ref<engine::RectTransform> top = NewRect("TopPointForZ", viewport, {0, band}, {0, 0});
    Ref<engine::RectTransform> bottom = NewRect("BottomPointForZ", viewport, {0, -band}, {0, 0});
    // Runs when the list fills a card. Views are reused, so a card gets its band on the first fill
    // and later fills return at the check of m_TopPointForZ; an item of another class, or one
    // without the depth component, is passed over. The marks are captured by value, so the
    // references stay valid after this function has returned.
    list->showInfoEvent.Subscribe([top, bottom](IScrollViewItem& item, int) {
        auto* card = dynamic_cast<BicyclePathItem*>(&item);
        Ref<ViewportItemMoveZY> depth = card ? card->GetComponent<ViewportItemMoveZY>() : Ref<ViewportItemMoveZY>();
        if (!depth || depth->m_TopPointForZ) return;
        depth->m_TopPointForZ = top;
        depth->m_BottomPointForZ = bottom;
    });
    Ref<engine::Image> loading = PictureAt("LoadingView", root, {0, -30}, {96, 96}, "bicycle_loading");
    loading->SetRaycastTarget(false);
    loading->sceneObject()->AddComponent<LoadingView>();
    // The cards' previews, placed beside the card that shows one.
    Ref<engine::RectTransform> previews = NewRect("PreviewView", root, {0, 0}, {0, 0});
    for (int i = 0; i < kPreviewViews; ++i) {
        Ref<engine::RectTransform> view = NewRect("VideoView" + std::to_string(i), previews, {0, 0}, {320, 180});
        // Transparent rather than inactive at first; the group's alpha covers the display below it
        // as well.
        view->sceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
        // 180 by 101 keeps the 16:9 shape: 180 * 9 / 16 = 101.25.
        Ref<engine::RawImage> display = NewRect("Display", view, {0, 0}, {180, 101})->sceneObject()->AddComponent<engine::RawImage>();
        display->SetRaycastTarget(false);
        view->sceneObject()->AddComponent<VideoViewItem>()->m_Display = display;
    }
    // Added after the loop, so the views already hang below it when it arrives.
    previews->sceneObject()->AddComponent<PreviewViewWidget>();
    BuildEarth(root);
    // Built before the HomePageWidget, so that its list can be handed over together with the route
    // list.
    Ref<ScrollViewOptimizationTool> passport = BuildPassport(root);
    Ref<HomePageWidget> page = root->sceneObject()->AddComponent<HomePageWidget>();
    page->SetRouteList(list);
    page->m_CyclePassportScrollViewOptimization = passport;
    page->m_LoadingView = loading->sceneObject();
    return root->sceneObject();
}

// The route screen: a curved 16:9 surface with the loading indicator before its middle.
Ref<SceneObject> BuildPlayerVideoView() {
    // Not a canvas: the screen is a mesh measured in metres, and the indicator before it brings a
    // canvas of its own.
    Ref<SceneObject> root = SceneObject::Create("PlayerVideoView");
    Ref<SceneObject> screen = SceneObject::Create("CurvedScreen_Unlit", root->transform());
    Ref<engine::MeshFilter> filter = screen->AddComponent<engine::MeshFilter>();
    Ref<engine::MeshRenderer> renderer = screen->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Zelvo/Unlit-Screen")));
    Ref<CurveMeshObject> curve = screen->AddComponent<CurveMeshObject>();
    curve->meshFilter = filter;
    // With continuous updates off, the mesh depends on the explicit UpdateMeshFilter call below.
    // The fields have to be set before that call, and a later change to them needs another one.
    curve->keepUpdate = false;
    curve->planesSeg = 32;
    curve->threshold = kScreenArc;
    curve->planeWidth = kScreenWidth;
    // Taken from the width, 0.48 * 9 / 16 = 0.27 m, so a change of kScreenWidth keeps the shape.
    curve->planeHeight = kScreenWidth * 9.0f / 16.0f;
    curve->UpdateMeshFilter();
    Ref<engine::RectTransform> loadingCanvas = CanvasRoot("Loading", {96, 96});
    loadingCanvas->SetParent(root->transform(), false);
    // One centimetre nearer the wearer than the screen's origin, so that the surface does not
    // cover the indicator.
    loadingCanvas->SetLocalPosition(Vector3(0, 0, -0.01f));
    Ref<engine::Image> loading = PictureAt("LoadingView", loadingCanvas, {0, 0}, {96, 96}, "bicycle_loading");
    loading->SetRaycastTarget(false);
    loading->sceneObject()->AddComponent<LoadingView>();
    Ref<PlayerVideoWidget> panel = root->AddComponent<PlayerVideoWidget>();
    panel->m_PlayerVideoRenderer = renderer;
    // The whole canvas is handed over, so switching it off takes the raycaster along with the
    // picture.
    panel->m_LoadingObj = loadingCanvas->sceneObject();
    return root;
}

constexpr const char* kStartEffect = "BicyclePrefabs/StartEffect";

// The ride's start: the riding mark before the page.
Ref<SceneObject> BuildStartEffect() {
    Ref<engine::RectTransform> root = CanvasRoot("StartEffect", {200, 200});
    // 8 cm towards the wearer, further forward than the 5 cm of the readiness panel.
    root->SetLocalPosition(Vector3(0, 0, -0.08f));
    PictureAt("Mark", root, {0, 0}, {180, 180}, "app_riding")->SetRaycastTarget(false);
    root->sceneObject()->SetActive(false);
    return root->sceneObject();
}

// The readiness panel before the home page: the warning, then the countdown with its bar, the
// back and start buttons below.
Ref<SceneObject> BuildReadyRide() {
    Ref<engine::RectTransform> root = PanelRoot("ReadyRide", {kReadyWidth, kReadyHeight});
    // Warning, right panel and countdown share one centre, 50 units above the panel's, and of the
    // three just the warning starts active, so they can be swapped in place.
    Ref<engine::RectTransform> warning = NewRect("Warning", root, {0, 50}, {kReadyWidth - 60.0f, 120});
    TextAt("Text", warning, {0, 0}, {kReadyWidth - 60.0f, 120}, 24, engine::TextAnchor::MiddleCenter)
        ->SetText(Localization::GetText("bicycle_ready_tip"));
    Ref<engine::RectTransform> right = NewRect("RightPanel", root, {0, 50}, {kReadyWidth - 60.0f, 120});
    right->sceneObject()->SetActive(false);
    Ref<engine::RectTransform> countdown = NewRect("Countdown", root, {0, 50}, {kReadyWidth - 60.0f, 160});
    countdown->sceneObject()->SetActive(false);
    Ref<engine::Text> number = TextAt("Number", countdown, {0, 20}, {200, 110}, 96, engine::TextAnchor::MiddleCenter);
    // A plain image in spite of its object's name, 520 - 120 = 400 units wide; no slider control
    // is attached to it.
    Ref<engine::Image> bar = NewRect("ProgressSlider", countdown, {0, -60}, {kReadyWidth - 120.0f, 14})
                                 ->sceneObject()
                                 ->AddComponent<engine::Image>();
    bar->SetRaycastTarget(false);
    Ref<ButtonInteractive> backButton = RideButton("BackButton", root, {-90, -kReadyHeight * 0.5f + 50.0f}, {150, 56}, "back");
    Ref<ButtonInteractive> startButton = RideButton("StartButton", root, {90, -kReadyHeight * 0.5f + 50.0f}, {150, 56}, "button_panel");
    // The start button uses the general button panel as its picture and so needs words, while the
    // back button has a picture of its own.
    ButtonLabel(startButton, {150, 56}, "bicycle_ready_start");
    Ref<ReadyRideWidget> panel = root->sceneObject()->AddComponent<ReadyRideWidget>();
    panel->m_WarningPanel = warning;
    panel->m_RightPanel = right;
    panel->m_CountdownParent = countdown;
    panel->m_NumberText = number;
    panel->m_ProgressSlider = bar;
    panel->m_BackBtn = backButton;
    panel->m_EntryButton = startButton;
    // A name, not an object: the effect is a template of its own, so this string has to stay the
    // one it is registered under.
    panel->m_StartEffectTemplate = kStartEffect;
    // Opens to the canvas's own scale, before the home page, which stays behind it.
    panel->m_OpenedScale = Vector3::one * kCanvasUnit;
    root->SetLocalPosition(Vector3(0, 0, -0.05f));
    return root->sceneObject();
}

constexpr const char* kRideComplete = "BicyclePrefabs/RideComplete";

// The ride's summary: the cover at the left, calories and minutes at the right, back below.
Ref<SceneObject> BuildRideComplete() {
    Ref<engine::RectTransform> root = PanelRoot("RideComplete", {kReadyWidth, kReadyHeight});
    TextAt("Title", root, {0, kReadyHeight * 0.5f - 36.0f}, {kReadyWidth - 40.0f, 44}, 28, engine::TextAnchor::MiddleCenter)
        ->SetText(Localization::GetText("bicycle_ride_complete"));
    // 16:9 to the nearest unit: 220 * 9 / 16 = 123.75.
    Ref<engine::RawImage> cover = NewRect("Cover", root, {-120, 10}, {220, 124})->sceneObject()->AddComponent<engine::RawImage>();
    cover->SetRaycastTarget(false);
    // Makes one line of the summary, a right-aligned number with its unit. The number's box runs
    // from 20 to 160; the unit, placed 110 from the number's centre and 80 wide, begins at 160, so
    // the two meet however many digits there are. Capturing by reference is sound because the
    // lambda is called within this function alone.
    const auto figure = [&](const char* name, float y, const std::string& unitKey) {
        Ref<engine::Text> number = TextAt(name, root, {90, y}, {140, 50}, 40, engine::TextAnchor::MiddleRight);
        TextAt("Unit", number->transform(), {110, -6}, {80, 30}, 20, engine::TextAnchor::MiddleLeft)->SetText(Localization::GetText(unitKey));
        return number;
    };
    Ref<engine::Text> calories = figure("Calories", 40, "bicycle_kcal");
    Ref<engine::Text> minutes = figure("Minutes", -20, "bicycle_minute");
    Ref<ButtonInteractive> back = RideButton("BackButton", root, {0, -kReadyHeight * 0.5f + 50.0f}, {170, 56}, "button_panel");
    ButtonLabel(back, {170, 56}, "bicycle_back_home");
    Ref<RideCompleteWidget> panel = root->sceneObject()->AddComponent<RideCompleteWidget>();
    panel->m_PreviewImage = cover;
    panel->m_BurnCalorieText = calories;
    panel->m_CostTimeText = minutes;
    panel->m_BackHomeBtn = back;
    panel->m_OpenedScale = Vector3::one * kCanvasUnit;
    root->SetLocalPosition(Vector3(0, 0, -0.05f));
    return root->sceneObject();
}

constexpr const char* kRidingWidget = "BicyclePrefabs/RidingWidget";
// The ride screen covers the route screen's riding placement (5.5 m by 3.1 m, 7.8 m ahead).
constexpr float kRideUnit = 0.0034f;
// At 0.0034 m a unit these give 5.44 m by 3.06 m, close to the size stated above. The upper and
// lower regions and the hover box derive from them and so stay flush with the screen's edges.
constexpr float kRideWidth = 1600.0f;
constexpr float kRideHeight = 900.0f;
constexpr int kTerrainSlots = 3;

Ref<RidingSlider> RideSlider(const char* name, const Ref<Transform>& parent, Vector2 at, const std::string& icon) {
    // The root is 40 high and carries the laser item, so the slider can be pressed above and below
    // the fill, which is 12 high.
    Ref<engine::RectTransform> root = NewRect(name, parent, at, {260, 40});
    Ref<engine::Image> track = root->sceneObject()->AddComponent<engine::Image>();
    track->SetColor(Color(1, 1, 1, 0.25f));
    PictureAt("Icon", root, {-160, 0}, {36, 36}, icon)->SetRaycastTarget(false);
    Ref<engine::RectTransform> area = NewRect("Fill Area", root, {0, 0}, {260, 12});
    Ref<engine::RectTransform> fill = NewRect("Fill", area, {0, 0}, {0, 0});
    // Anchors at opposite corners with a size of 0 make the fill as large as its area; the slider
    // then shortens it according to its value.
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    Ref<engine::Image> fillImage = fill->sceneObject()->AddComponent<engine::Image>();
    fillImage->SetColor(Color(1, 1, 1, 0.9f));
    fillImage->SetRaycastTarget(false);
    Ref<engine::CanvasGroup> group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    // Dimmed at rest. The slider receives the group as m_CanvasGroup, and its alpha acts on track,
    // icon and fill together.
    group->SetAlpha(0.4f);
    root->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<RidingSlider> slider = root->sceneObject()->AddComponent<RidingSlider>();
    slider->SetFillRect(fill);
    // Set after the fill rect, so that the bar shows it, and without notice, so that no listener
    // takes this starting value for a change by the user.
    slider->SetValueWithoutNotify(1.0f);
    slider->m_CanvasGroup = group;
    return slider;
}

// A CanvasGroup on a region's root lets everything below it fade at once, which is why callers
// attach the region's controls to the returned group's transform.
Ref<engine::CanvasGroup> RideRegion(const char* name, const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    return NewRect(name, parent, at, size)->sceneObject()->AddComponent<engine::CanvasGroup>();
}

// The hidden terrain slots from `first` rightwards, and the lone terrain item in the first slot's place.
void AddTerrainRow(std::vector<Ref<TerrainItem>>& row, Ref<TerrainItem>& only, const Ref<Transform>& parent, Vector2 first) {
    // A step of 66 with a width of 56 leaves 10 between slots: from -240 they stand at -240, -174
    // and -108. They are appended to the caller's row, whereas the lone item replaces what its
    // reference held.
    for (int i = 0; i < kTerrainSlots; ++i)
        row.push_back(TerrainAt("Terrain" + std::to_string(i), parent, {first.x + 66.0f * static_cast<float>(i), first.y}, {56, 56}));
    only = TerrainAt("OnlyTerrain", parent, first, {56, 56});
}

// A row of arrows between a near and a far place of their canvas, collapsed until opened.
template <class Widget>
void AddArrows(Widget& widget, const Ref<Transform>& parent, float size, Vector3 nearPos, Vector3 farPos) {
    // The arrows start at the parent's centre with a scale of zero, and the widget gets them in
    // order of creation, along with the two ends and the two colours of their path. Widget can be
    // any class that has the five members filled here.
    for (int i = 0; i < 4; ++i) {
        Ref<engine::Image> arrow = PictureAt("Triangle" + std::to_string(i), parent, {0, 0}, {size, size}, "bicycle_arrow");
        arrow->SetRaycastTarget(false);
        arrow->transform()->SetLocalScale(Vector3::zero);
        widget.m_TrianglesList.push_back(arrow);
    }
    widget.m_NearPosition = nearPos;
    widget.m_FarPosition = farPos;
    widget.m_NearColor = Color(1, 1, 1, 1);
    widget.m_FarColor = Color(0.55f, 0.85f, 1, 1);
}

// The look-forward reminder below the held window: arrows rising away from the wearer.
Ref<SceneObject> BuildRemindForward() {
    Ref<engine::RectTransform> root = CanvasRoot("RemindForwardWidget", {160, 360});
    root->sceneObject()->SetActive(false);
    Ref<RemindForwardWidget> widget = root->sceneObject()->AddComponent<RemindForwardWidget>();
    // Near is the lower end and far the upper one; at 1 mm a unit the way between them is 270
    // units, or 0.27 m.
    AddArrows(*widget, root, 120, Vector3(0, -120, 0), Vector3(0, 150, 0));
    return root->sceneObject();
}

// The ride screen: time, calories and progress above, stop, play and pause in the middle, place,
// terrain, resolution, brightness, volume, share and move below, over the riding placement.
Ref<SceneObject> BuildRidingWidget() {
    Ref<engine::RectTransform> root = CanvasRoot("RidingWidget", {kRideWidth, kRideHeight});
    root->sceneObject()->SetActive(false);
    // Replaces the 1 mm unit of CanvasRoot. Sizes on this screen are therefore in steps of 3.4 mm:
    // a button of 120 is about 0.41 m wide.
    root->SetLocalScale(Vector3::one * kRideUnit);
    // 7.6 m ahead, 0.2 m nearer than the route screen's 7.8 m, so the controls lie in front of the
    // picture.
    root->SetLocalPosition(Vector3(-0.022f, 0.759f, 7.6f));
    root->SetLocalEulerAngles(Vector3(5.5f, 0, 0));
    // The box spans the whole screen, so the laser is found between the controls as well. Its
    // numbers are in canvas units: a depth of 10 is 34 mm, and a centre at 10 puts the box 17 to
    // 51 mm behind the face.
    Ref<engine::BoxCollider> hover = root->sceneObject()->AddComponent<engine::BoxCollider>();
    hover->SetSize(Vector3(kRideWidth, kRideHeight, 10));
    // Behind the screen's face, so that the laser presses the controls before it finds the box.
    hover->SetCenter(Vector3(0, 0, 10));
    // This group covers the whole screen; the three regions below carry groups of their own, so
    // they can also fade separately.
    Ref<engine::CanvasGroup> panelGroup = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<RidingWidget> panel = root->sceneObject()->AddComponent<RidingWidget>();
    panel->m_HoverBoxCollider = hover;
    panel->m_CanvasGroup = panelGroup;

    // 450 - 70 = 380 with a region 140 high, so the top view ends flush with the screen's upper
    // edge. The bottom view does the same with 90 and 180.
    const float top = kRideHeight * 0.5f - 70.0f;
    Ref<engine::CanvasGroup> topView = RideRegion("TopView", root, {0, top}, {kRideWidth, 140});
    Ref<engine::Image> bar = PictureAt("TopBar", topView->transform(), {0, 0}, {kRideWidth - 80.0f, 110}, "window_page_panel");
    bar->SetRaycastTarget(false);
    panel->m_PlayTimeText = TextAt("Time", topView->transform(), {-420, 8}, {360, 70}, 56, engine::TextAnchor::MiddleCenter);
    panel->m_CaloriesText = TextAt("Calories", topView->transform(), {420, 8}, {360, 70}, 56, engine::TextAnchor::MiddleCenter);
    TextAt("CaloriesUnit", topView->transform(), {620, 0}, {120, 40}, 26, engine::TextAnchor::MiddleLeft)
        ->SetText(Localization::GetText("bicycle_kcal"));
    Ref<engine::Image> progress = PictureAt("Progress", topView->transform(), {0, -40}, {kRideWidth - 200.0f, 10}, "button_panel");
    // The filled type makes the fill amount uncover the picture from one side instead of
    // stretching it. At 0 nothing of the bar shows, which suits a ride that has not yet moved.
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Horizontal);
    progress->SetFillAmount(0.0f);
    progress->SetRaycastTarget(false);
    panel->m_ProgressImg = progress;

    Ref<engine::CanvasGroup> center = RideRegion("CenterView", root, {0, 0}, {600, 200});
    panel->m_StopBtn = RideButton("StopBtn", center->transform(), {-160, 0}, {120, 120}, "bicycle_stop");
    // Play and pause occupy the same place, so the panel has to show one and hide the other.
    panel->m_PlayBtn = RideButton("PlayBtn", center->transform(), {40, 0}, {140, 140}, "bicycle_play");
    panel->m_PauseBtn = RideButton("PauseBtn", center->transform(), {40, 0}, {140, 140}, "bicycle_pause");
    // Pause or resume, over the button under the laser.
    Ref<engine::Text> pauseText = TextAt("PauseText", center->transform(), {40, 110}, {300, 44}, 30, engine::TextAnchor::MiddleCenter);
    // Each of the two buttons gets its own pop-up and text view, but both point at the one shared
    // text, since the buttons lie in the same place.
    for (const Ref<ButtonInteractive>& button : {panel->m_PlayBtn, panel->m_PauseBtn}) {
        Ref<ButtonPopText> pop = button->sceneObject()->AddComponent<ButtonPopText>();
        pop->m_PopText = pauseText;
        pop->m_ButtonInteractive = button;
        Ref<PauseTextView> view = button->sceneObject()->AddComponent<PauseTextView>();
        view->m_BtnPopText = pop;
        view->m_TargetText = pauseText;
    }
    // The engine's Button joins ButtonInteractive on the same object; without a transition it
    // leaves the look of the face alone. The stop button appears in this second loop because it
    // gets the click sound but no pause text.
    for (const Ref<ButtonInteractive>& button : {panel->m_StopBtn, panel->m_PlayBtn, panel->m_PauseBtn}) {
        button->sceneObject()->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
        button->sceneObject()->AddComponent<AudioPlayerBehaviour>()->clickAudio = "APP_iconclick.wav";
    }

    const float bottom = -kRideHeight * 0.5f + 90.0f;
    Ref<engine::CanvasGroup> bottomView = RideRegion("BottomView", root, {0, bottom}, {kRideWidth, 180});
    // Positions of the controls below count from this region's centre, which is at y = -450 + 90 =
    // -360 on the screen.
    const Ref<Transform> low = bottomView->transform();
    PictureAt("BottomBar", low, {0, 0}, {kRideWidth - 80.0f, 160}, "window_page_panel")->SetRaycastTarget(false);
    panel->m_CityText = TextAt("City", low, {-560, 30}, {400, 50}, 36, engine::TextAnchor::MiddleLeft);
    panel->m_CountryText = TextAt("Country", low, {-560, -22}, {400, 40}, 26, engine::TextAnchor::MiddleLeft);
    // The slots at -240, -174 and -108 use the room between the city's box, which ends at -360,
    // and the resolution controls, which begin at -38.
    AddTerrainRow(panel->m_TerrainItemArray, panel->m_OnlyOneTerrainItem, low, {-240, 0});
    panel->m_ResolutionDown = RideButton("ResolutionDown", low, {-10, 0}, {56, 56}, "minus");
    panel->m_ResolutionText = TextAt("Resolution", low, {70, 0}, {110, 50}, 30, engine::TextAnchor::MiddleCenter);
    panel->m_ResolutionUp = RideButton("ResolutionUp", low, {150, 0}, {56, 56}, "plus");
    // Brightness and volume stand 64 units apart in one column; at 40 high each, they leave 24
    // between them.
    panel->m_BrightnessSlider = RideSlider("Brightness", low, {400, 32}, "brightness");
    panel->m_VolumeSlider = RideSlider("Volume", low, {400, -32}, "volume");
    // The button's own image serves as the switch's picture, so a change of sprite needs no second
    // image on top of the face.
    Ref<engine::Image> soundFace = RideButton("SoundBtn", low, {530, 8}, {56, 56}, "volume")->GetComponent<engine::Image>();
    Ref<SoundSwitchBtn> sound = soundFace->sceneObject()->AddComponent<SoundSwitchBtn>();
    const std::vector<Ref<engine::Sprite>> soundSprites = Picture::Sprites(soundFace, {"volume", "volume_off"});
    sound->m_SoundRawImage = soundFace;
    // The index follows the order of the names above: 0 is the sprite for sound on, 1 the one for
    // sound off.
    sound->m_OnSprite = SpriteOf(soundSprites, 0);
    sound->m_OffSprite = SpriteOf(soundSprites, 1);
    sound->m_RemindText = TextAt("Label", low, {530, -44}, {140, 30}, 20, engine::TextAnchor::MiddleCenter);
    // The panel takes the laser item of this button rather than its ButtonInteractive; RideButton
    // has put both on the same object.
    panel->m_ShareBtn = RideButton("ShareBtn", low, {620, 0}, {64, 64}, "bicycle_share")->GetComponent<ARInteractiveItem>();
    Ref<ButtonInteractive> moveFace = RideButton("MoveBtn", low, {710, 0}, {64, 64}, "move");
    // The same MoveApp component as on the window's button bar, so the window can be picked up
    // from the ride screen too.
    moveFace->sceneObject()->AddComponent<MoveApp>();
    // What the handle does, above it while the laser rests on it.
    Ref<engine::RectTransform> moveTip = NewRect("MoveTip", moveFace->transform(), {0, 70}, {320, 44});
    Ref<UIElementInOutEffect> moveHint = moveFace->sceneObject()->AddComponent<UIElementInOutEffect>();
    // Lets the effect work on the tip's group. With a resting alpha of 0 the tip is invisible
    // until the laser comes, and its text is given as a language key, so no words are set here.
    moveHint->isCanvasGroup = true;
    moveHint->canvasGroup = moveTip->sceneObject()->AddComponent<engine::CanvasGroup>();
    moveHint->normalAlpha = 0.0f;
    moveHint->tipTMPTxt = TextAt("Text", moveTip, {0, 0}, {320, 44}, 26, engine::TextAnchor::MiddleCenter);
    moveHint->languageKey = "bicycle_move_app";
    panel->m_MoveBtn = moveFace->sceneObject();

    // The ride's arrows below the controls, coming towards the wearer; collapsed until opened.
    Ref<engine::RectTransform> arrowRow = NewRect("TrianglesWidget", root, {0, -150}, {90, 90});
    // The row hangs at y = -150, so its arrows move between -210 and -60 on the ride screen.
    AddArrows(*arrowRow->sceneObject()->AddComponent<TrianglesWidget>(), arrowRow, 90, Vector3(0, -60, 0), Vector3(0, 90, 0));
    panel->m_CenterView = center;
    panel->m_TopView = topView;
    panel->m_BottomView = bottomView;
    return root->sceneObject();
}

constexpr const char* kRightPanel = "BicyclePrefabs/RightPanel";
constexpr const char* kBottomPanel = "BicyclePrefabs/BottomPanel";

// The right ride panel: time and calories, stop and pause with its label, and the slogan.
Ref<SceneObject> BuildRightPanel() {
    Ref<engine::RectTransform> root = CanvasRoot("RightPanel", {360, 620});
    root->sceneObject()->SetActive(false);
    // The ride screen reaches about 2.7 m to the right, half of its 5.44 m, so this panel, 0.36 m
    // wide and centred at 3.3 m, stands beside it instead of covering it.
    root->SetLocalPosition(Vector3(3.3f, 0.76f, 7.3f));
    root->SetLocalEulerAngles(Vector3(0, 25, 0));
    PictureAt("Back", root, {0, 0}, {360, 620}, "window_page_panel")->SetRaycastTarget(false);
    Ref<RidingRightWidget> panel = root->sceneObject()->AddComponent<RidingRightWidget>();
    panel->m_OpenedScale = Vector3::one * kCanvasUnit;
    panel->m_PlayTimeText = TextAt("Time", root, {0, 220}, {320, 70}, 52, engine::TextAnchor::MiddleCenter);
    panel->m_CaloriesText = TextAt("Calories", root, {0, 130}, {320, 70}, 52, engine::TextAnchor::MiddleCenter);
    TextAt("CaloriesUnit", root, {0, 80}, {320, 36}, 24, engine::TextAnchor::MiddleCenter)->SetText(Localization::GetText("bicycle_kcal"));
    panel->m_StopBtn = RideButton("StopBtn", root, {-80, -40}, {110, 110}, "bicycle_stop");
    Ref<engine::RectTransform> pauseFace = NewRect("PauseBtn", root, {80, -40}, {110, 110});
    // An invisible face takes the laser, and the icon over it, which ignores the laser, carries
    // the picture. The sprites below are fetched for that icon, so pause and play can be exchanged
    // without touching the face.
    pauseFace->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
    pauseFace->sceneObject()->AddComponent<ARInteractiveItem>();
    panel->m_PauseBtn = pauseFace->sceneObject()->AddComponent<ButtonInteractive>();
    Ref<engine::Image> pauseIcon = PictureAt("Icon", pauseFace, {0, 0}, {110, 110}, "bicycle_pause");
    pauseIcon->SetRaycastTarget(false);
    const std::vector<Ref<engine::Sprite>> sprites = Picture::Sprites(pauseIcon, {"bicycle_pause", "bicycle_play"});
    panel->m_PauseSprite = SpriteOf(sprites, 0);
    panel->m_PlaySprite = SpriteOf(sprites, 1);
    panel->m_PauseText = TextAt("PauseText", root, {80, -120}, {200, 40}, 26, engine::TextAnchor::MiddleCenter);
    // The first label matches the first icon, pause; the two have to change together when the ride
    // is paused or resumed.
    panel->m_PauseText->SetText(Localization::GetText("bicycle_pause_title"));
    Ref<engine::RectTransform> slogan = NewRect("Slogan", root, {0, -230}, {320, 90});
    TextAt("Text", slogan, {0, 0}, {320, 90}, 34, engine::TextAnchor::MiddleCenter)->SetText(Localization::GetText("bicycle_slogan"));
    // Built hidden; the widget holds its transform and decides when the slogan appears.
    slogan->sceneObject()->SetActive(false);
    panel->m_SloganTransform = slogan;
    return root->sceneObject();
}

// The bottom ride panel: cover, progress, length, place, terrain and resolution.
Ref<SceneObject> BuildBottomPanel() {
    Ref<engine::RectTransform> root = CanvasRoot("BottomPanel", {1200, 240});
    root->sceneObject()->SetActive(false);
    // 1.35 m down and, by the next line, tilted by 25 degrees, so that the face turns up towards
    // the wearer.
    root->SetLocalPosition(Vector3(0, -1.35f, 7.0f));
    root->SetLocalEulerAngles(Vector3(25, 0, 0));
    PictureAt("Back", root, {0, 0}, {1200, 240}, "window_page_panel")->SetRaycastTarget(false);
    Ref<RidingBottomWidget> panel = root->sceneObject()->AddComponent<RidingBottomWidget>();
    panel->m_OpenedScale = Vector3::one * kCanvasUnit;
    Ref<engine::RawImage> cover = NewRect("Cover", root, {-480, 0}, {200, 200})->sceneObject()->AddComponent<engine::RawImage>();
    cover->SetRaycastTarget(false);
    panel->m_PreviewRawImage = cover;
    Ref<engine::RectTransform> progress = NewRect("Progress", root, {60, 80}, {760, 16});
    progress->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.25f));
    // Stretched over the track by its anchors, as in RideSlider, and cut to the slider's value.
    Ref<engine::RectTransform> fill = NewRect("Fill", progress, {0, 0}, {0, 0});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.9f));
    Ref<engine::Slider> slider = progress->sceneObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The bar is for display: the wearer cannot drag the ride's progress here.
    slider->SetInteractable(false);
    panel->m_ProgressSlider = slider;
    panel->m_VideoLenthText = TextAt("Length", root, {500, 80}, {160, 40}, 26, engine::TextAnchor::MiddleLeft);
    panel->m_CityText = TextAt("City", root, {-200, 20}, {360, 50}, 34, engine::TextAnchor::MiddleLeft);
    panel->m_CountryText = TextAt("Country", root, {-200, -30}, {360, 40}, 24, engine::TextAnchor::MiddleLeft);
    // The same kind of row as on the ride screen. From -280 its last slot ends at -120, well left
    // of the resolution controls, which begin at 212.
    AddTerrainRow(panel->m_TerrainItemArray, panel->m_OnlyOneTerrainItem, root, {-280, -80});
    panel->m_ResolutionDown = RideButton("ResolutionDown", root, {240, -40}, {56, 56}, "minus");
    panel->m_ResolutionText = TextAt("Resolution", root, {330, -40}, {110, 50}, 30, engine::TextAnchor::MiddleCenter);
    panel->m_ResolutionUp = RideButton("ResolutionUp", root, {420, -40}, {56, 56}, "plus");
    return root->sceneObject();
}

constexpr const char* kTimeMilestone = "BicyclePrefabs/TimeMilestone";
constexpr const char* kCalMilestone = "BicyclePrefabs/CalMilestone";
constexpr const char* kTimeMilestoneComplete = "BicyclePrefabs/TimeMilestoneComplete";
constexpr const char* kCalMilestoneComplete = "BicyclePrefabs/CalMilestoneComplete";
// A milestone sign's canvas unit, metres: signs are read from a few metres away.
constexpr float kSignUnit = 0.002f;

// A milestone sign: a coloured plate with its number and unit over it.
template <class Sign>
Ref<SceneObject> BuildMilestone(const char* name, const Color& plate, const std::string& unitKey, Ref<engine::Text>& number) {
    // The root is in metres and unscaled, so plate, text and burst can each have a size of their
    // own. Sign has to offer the three fields filled at the end; the field for the number differs
    // from sign to sign and is set by the caller.
    Ref<SceneObject> root = SceneObject::Create(name);
    root->SetActive(false);
    // The plate is 0.5 m by 0.24 m, 1 cm more on each side than the text's canvas of 240 * 0.002 =
    // 0.48 m by 110 * 0.002 = 0.22 m.
    Ref<engine::MeshRenderer> renderer = ColouredShape(engine::PrimitiveType::Quad, "Plate", root->transform(), Vector3(0.5f, 0.24f, 1.0f),
                                                       "Unlit/Transparent Colored", plate)
                                             ->GetComponent<engine::MeshRenderer>();
    Ref<engine::RectTransform> canvas = CanvasRoot("Text", {240, 110});
    canvas->SetParent(root->transform(), false);
    canvas->SetLocalScale(Vector3::one * kSignUnit);
    // 1 cm before the plate, so that text and plate do not lie in one plane and flicker.
    canvas->SetLocalPosition(Vector3(0, 0, -0.01f));
    Ref<engine::CanvasGroup> group = canvas->sceneObject()->AddComponent<engine::CanvasGroup>();
    number = TextAt("Number", canvas, {0, 14}, {240, 70}, 60, engine::TextAnchor::MiddleCenter);
    TextAt("Unit", canvas, {0, -36}, {240, 30}, 22, engine::TextAnchor::MiddleCenter)->SetText(Localization::GetText(unitKey));
    // The burst at the milestone, in the plate's colour.
    Ref<engine::ParticleSystem> burst = SceneObject::Create("Burst", root->transform())->AddComponent<engine::ParticleSystem>();
    // With the speed and lifetime below, a particle that is not slowed gets 0.7 * 1.2 = 0.84 m
    // far, beyond the edges of the 0.5 m plate.
    burst->burstCount = 48;
    burst->startSpeed = 0.7f;
    burst->startLifetime = 1.2f;
    burst->startSize = 0.04f;
    // The plates are slightly see-through at 0.85 while the particles are opaque; copying the
    // three components keeps the hue and replaces just the alpha.
    burst->startColor = Color(plate.r, plate.g, plate.b, 1.0f);
    Ref<Sign> sign = root->AddComponent<Sign>();
    // The plate goes in as a renderer and the text as a canvas group, so a fade of the whole sign
    // has to drive both.
    sign->m_MeshRenderers = {renderer};
    sign->m_CanvasGroup = group;
    sign->m_Particle = burst;
    return root;
}

// A completed milestone's badge: its number on a small plate that drifts away.
template <class Badge>
Ref<SceneObject> BuildMilestoneComplete(const char* name, Ref<engine::Text>& number) {
    Ref<engine::RectTransform> root = CanvasRoot(name, {160, 70});
    // Unlike the sign, the badge is itself the canvas, so the scale is set on the root: 160 by 70
    // units become 0.32 m by 0.14 m.
    root->SetLocalScale(Vector3::one * kSignUnit);
    root->sceneObject()->SetActive(false);
    Picture::Show(root->sceneObject()->AddComponent<engine::Image>(), "button_panel");
    number = TextAt("Number", root, {0, 0}, {160, 70}, 40, engine::TextAnchor::MiddleCenter);
    number->SetColor(Color(0.1f, 0.1f, 0.12f, 1));
    // MilestoneCompleteView is common to both badges, while Badge is the class that differs and
    // owns the field for the number, which the caller fills.
    root->sceneObject()->AddComponent<MilestoneCompleteView>();
    root->sceneObject()->AddComponent<Badge>();
    return root->sceneObject();
}

constexpr const char* kAnimalWidget = "BicyclePrefabs/RidingAnimalWidget";
constexpr const char* kAnimalItem = "BicyclePrefabs/AnimalItem";
// The row of riders' figures sits under the ride screen, 1.6 m wide.
constexpr float kAnimalRowHalf = 0.8f;
// The size of a model in metres. Label height, collider and bob derive from it, so a figure keeps
// its proportions when this changes.
constexpr float kAnimalSize = 0.14f;

// A bob of the animal's body, looping: slow and low for a walk, quick and high for a run.
Ref<engine::AnimationClip> Bob(float height, float seconds) {
    Ref<engine::AnimationClip> clip = engine::Object::New<engine::AnimationClip>();
    engine::AnimationCurve curve;
    // The first and last keys are equal, so the loop closes without a jump. The walk rises 0.14 *
    // 0.15 = 0.021 m every 0.8 s, the run 0.14 * 0.4 = 0.056 m every 0.35 s.
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(seconds * 0.5f, height);
    curve.AddKey(seconds, 0.0f);
    // "Body" is the path from the animator's object to the coloured shape. It must match the name
    // BuildAnimalItem gives that child, or the curve moves nothing.
    clip->SetCurve("Body", "localPosition.y", std::move(curve));
    clip->SetWrapMode(engine::WrapMode::Loop);
    return clip;
}

// "Idle", "Walk" and "Run", each entered from any state while its bool holds.
Ref<engine::AnimatorController> AnimalController() {
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    // Added without a clip, so this state brings no movement of its own.
    controller->AddState(layer, "Idle");
    controller->AddState(layer, "Walk", Bob(kAnimalSize * 0.15f, 0.8f));
    controller->AddState(layer, "Run", Bob(kAnimalSize * 0.4f, 0.35f));
    // One string serves as state, parameter and condition, so whoever switches an animal sets the
    // bool that is called like the wanted state.
    for (const char* name : {"Walk", "Run"}) {
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
        engine::AnimatorController::Transition in;
        in.to = name;
        in.conditions.push_back({engine::AnimatorConditionMode::If, name, 0.0f});
        controller->AddTransition(layer, in);
    }
    controller->SetDefaultState(layer, "Idle");
    return controller;
}

// One rider: the picture and nickname over eight animal models, all hidden until one is chosen.
Ref<SceneObject> BuildAnimalItem() {
    // Three tables read with the same index: model 1 is a nearly white capsule named "Rabbit".
    // They are sized by kModelCount and have to change together with it.
    static const engine::PrimitiveType kShapes[AnimalView::kModelCount] = {
        engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule, engine::PrimitiveType::Cube, engine::PrimitiveType::Cylinder,
        engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule, engine::PrimitiveType::Cube, engine::PrimitiveType::Cylinder};
    static const char* kNames[AnimalView::kModelCount] = {"Bear", "Rabbit", "Fox", "Panda", "Cat", "Dog", "Deer", "Penguin"};
    static const Color kColours[AnimalView::kModelCount] = {
        Color(0.55f, 0.35f, 0.2f, 1), Color(0.95f, 0.95f, 0.95f, 1), Color(0.95f, 0.5f, 0.15f, 1), Color(0.2f, 0.2f, 0.2f, 1),
        Color(0.9f, 0.75f, 0.4f, 1), Color(0.7f, 0.55f, 0.4f, 1), Color(0.75f, 0.5f, 0.3f, 1), Color(0.15f, 0.2f, 0.35f, 1)};
    Ref<SceneObject> root = SceneObject::Create("AnimalItem");
    root->SetActive(false);
    Ref<AnimalView> view = root->AddComponent<AnimalView>();
    Ref<engine::RectTransform> label = CanvasRoot("Label", {160, 110});
    label->SetParent(root->transform(), false);
    label->SetLocalScale(Vector3::one * kSignUnit);
    // 0.14 * 1.6 = 0.224 m up. The label is 0.22 m high, so its lower edge is 0.114 m above the
    // model's centre, clear of the collider's top at 0.07 m.
    label->SetLocalPosition(Vector3(0, kAnimalSize * 1.6f, 0));
    Ref<engine::RawImage> head = NewRect("Head", label, {0, 20}, {64, 64})->sceneObject()->AddComponent<engine::RawImage>();
    head->SetRaycastTarget(false);
    view->m_HeadRawImage = head;
    view->m_NickName = TextAt("NickName", label, {0, -36}, {160, 30}, 20, engine::TextAnchor::MiddleCenter);
    Ref<SceneObject> models = SceneObject::Create("UserModel", root->transform());
    view->m_UserModel = models->transform();
    // One controller serves the models, and each model gets an animator of its own, so they share
    // the states but not the values of the bools.
    const Ref<engine::AnimatorController> controller = AnimalController();
    for (int i = 0; i < AnimalView::kModelCount; ++i) {
        Ref<SceneObject> model = SceneObject::Create(kNames[i], models->transform());
        model->SetActive(false);
        // The shape is a child of the model, so the bob moves the body while the model and its
        // collider stay where they are.
        ColouredShape(kShapes[i], "Body", model->transform(), Vector3::one * kAnimalSize, "Unlit/Transparent Colored", kColours[i]);
        Ref<engine::BoxCollider> collider = model->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3::one * kAnimalSize);
        model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    }
    return root;
}

// The row of riders under the ride screen.
Ref<SceneObject> BuildAnimalWidget() {
    Ref<SceneObject> root = SceneObject::Create("RidingAnimalWidget");
    root->SetActive(false);
    root->transform()->SetLocalPosition(Vector3(0, -1.0f, 7.2f));
    Ref<SceneObject> start = SceneObject::Create("StartPoint", root->transform());
    // Empty objects mark the two ends of the row, 1.6 m apart. The widget gets their transforms,
    // so the row can be moved or widened here without a change to the widget.
    start->transform()->SetLocalPosition(Vector3(-kAnimalRowHalf, 0, 0));
    Ref<SceneObject> end = SceneObject::Create("EndPoint", root->transform());
    end->transform()->SetLocalPosition(Vector3(kAnimalRowHalf, 0, 0));
    Ref<SceneObject> items = SceneObject::Create("Items", root->transform());
    Ref<RidingAnimalWidget> widget = root->AddComponent<RidingAnimalWidget>();
    widget->m_StartPoint = start->transform();
    widget->m_EndPoint = end->transform();
    widget->m_ItemParent = items->transform();
    // The figures are a template of their own, given by name, so the row is built with no riders
    // in it.
    widget->m_ItemPrafab = kAnimalItem;
    return root;
}

}  // namespace

void RidingRegistrations::Register() {
    // The module is registered as a factory and made when the registry calls it, whereas the two
    // services below are made at once and handed over.
    ModuleRegistry::Register(BicycleModule::NAME, [] { return std::make_shared<BicycleModule>(); });
    RidingApp::Register(std::make_shared<RidingAppService>());
    SharedRide::Register(std::make_shared<RidingSharedRide>());
}

// Joins each template name to its builder. The builders are passed, not called, so nothing is
// built here, and since they hold the names of other templates merely as strings, the order of
// these calls does not matter.
void RidingRegistrations::RegisterTemplates() {
    // This name belongs to RidingApp, the interface the riding service implements, so it is taken
    // from there instead of being repeated as a string here.
    engine::Templates::Register(RidingApp::BICYCLE_PARENT, BuildParent);
    engine::Templates::Register(RemindForwardWidget::TEMPLATE, BuildRemindForward);
    engine::Templates::Register(kPassportItem, BuildPassportItem);
    engine::Templates::Register(kHomePage, BuildHomePage);
    engine::Templates::Register(kPathItem, BuildPathItem);
    engine::Templates::Register(kPlayerVideoView, BuildPlayerVideoView);
    engine::Templates::Register(kReadyRide, BuildReadyRide);
    engine::Templates::Register(kStartEffect, BuildStartEffect);
    engine::Templates::Register(kRideComplete, BuildRideComplete);
    engine::Templates::Register(kRidingWidget, BuildRidingWidget);
    engine::Templates::Register(kAnimalItem, BuildAnimalItem);
    engine::Templates::Register(kAnimalWidget, BuildAnimalWidget);
    engine::Templates::Register(kRightPanel, BuildRightPanel);
    engine::Templates::Register(kBottomPanel, BuildBottomPanel);
    // BuildMilestone hands the number's text back by reference because the field for it differs:
    // m_TimeText here, m_CaloriesText for the calorie sign. The lambda joins building and
    // assigning, so the template comes out complete.
    engine::Templates::Register(kTimeMilestone, [] {
        Ref<engine::Text> number;
        Ref<SceneObject> root = BuildMilestone<TimeMilestoneWidget>("TimeMilestone", Color(0.2f, 0.55f, 0.95f, 0.85f), "bicycle_minute", number);
        root->GetComponent<TimeMilestoneWidget>()->m_TimeText = number;
        return root;
    });
    engine::Templates::Register(kCalMilestone, [] {
        Ref<engine::Text> number;
        Ref<SceneObject> root = BuildMilestone<CaloriesMilestoneWidget>("CalMilestone", Color(0.95f, 0.5f, 0.2f, 0.85f), "bicycle_kcal", number);
        root->GetComponent<CaloriesMilestoneWidget>()->m_CaloriesText = number;
        return root;
    });
    // The badges follow the same pattern as the signs, but take neither colour nor unit: a badge
    // shows just its number.
    engine::Templates::Register(kTimeMilestoneComplete, [] {
        Ref<engine::Text> number;
        Ref<SceneObject> root = BuildMilestoneComplete<TimeMilestoneCompleteWidget>("TimeMilestoneComplete", number);
        root->GetComponent<TimeMilestoneCompleteWidget>()->m_TimeText = number;
        return root;
    });
    engine::Templates::Register(kCalMilestoneComplete, [] {
        Ref<engine::Text> number;
        Ref<SceneObject> root = BuildMilestoneComplete<CaloriesMilestoneCompleteWidget>("CalMilestoneComplete", number);
        root->GetComponent<CaloriesMilestoneCompleteWidget>()->m_CaloriesText = number;
        return root;
    });
}

}  // namespace dirudu
