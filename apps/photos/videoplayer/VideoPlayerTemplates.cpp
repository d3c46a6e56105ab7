/*
 * Builds the scene objects of the local video player and registers a builder function for each
 * under a string key. Small helpers make nodes, labels, surfaces, buttons and sliders; the Build
 * functions join them and fill the public fields of the views. BuildVideoPlayerView makes the
 * whole window with category list, poster and playback page, while the other builders make single
 * items that the lists name by key. Views also look up some children by name, so those node names
 * have to match the views' code.
 */
#include "apps/photos/videoplayer/VideoPlayerTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "apps/photos/ControlIcons.h"
#include "apps/photos/player/BackButton.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "apps/photos/videoplayer/VideoEntity.h"
#include "apps/photos/videoplayer/VideoListViews.h"
#include "apps/photos/videoplayer/VideoPlayerModule.h"
#include "apps/photos/videoplayer/VideoScreenView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "framework/layout/HorizontalMasonryLayoutGroup.h"
#include "framework/views/MaskArea.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Icon = ControlIcon;

// Each key serves twice: a builder is registered under it, and a view keeps it in entityBase,
// cellBase or m_CellBase to name the template of its items. Sharing the constant keeps both sides
// in step.
constexpr const char* kThumbnail = "VideoPlayer/Thumbnail";
constexpr const char* kThumbnailCell = "VideoPlayer/ThumbnailCell";
constexpr const char* kCategoryCell = "VideoPlayer/CategoryCell";
constexpr const char* kRelatedCell = "VideoPlayer/RelatedCell";

// A null parent gives a root node, which the cell templates rely on through UiNode. The position
// is local, so under the canvas, scaled by 0.001, 100 means 0.1 of a root unit.
Ref<SceneObject> Node(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position = Vector3::zero) {
    Ref<SceneObject> node = SceneObject::Create(name, parent ? parent->transform() : nullptr);
    node->transform()->SetLocalPosition(position);
    return node;
}

// The RectTransform goes on before the caller adds a Text, an Image or a layout component, so
// these find a sized rect. The node stays at its parent's origin until the caller moves it.
Ref<SceneObject> UiNode(const std::string& name, const Ref<SceneObject>& parent, float width, float height) {
    Ref<SceneObject> node = Node(name, parent);
    node->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(width, height));
    return node;
}

Ref<engine::Text> Label(const std::string& name, const Ref<SceneObject>& parent) {
    return UiNode(name, parent, 400, 40)->AddComponent<engine::Text>();
}

// Each call makes a new material, although it is set as the shared one. The left and right
// surfaces of a screen can therefore carry different textures; with a common material, a texture
// set for one would show on both.
Ref<engine::MeshRenderer> Surface(const std::string& name, const Ref<SceneObject>& parent, engine::PrimitiveType shape) {
    Ref<SceneObject> node = Node(name, parent);
    node->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(shape));
    Ref<engine::MeshRenderer> renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    return renderer;
}

Ref<engine::Image> Picture(const std::string& name, const Ref<SceneObject>& parent, float width, float height,
                           const Ref<engine::Sprite>& sprite) {
    Ref<engine::Image> image = UiNode(name, parent, width, height)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

// A pointable control of the bar whose click calls the handler, showing its picture.
Ref<SceneObject> PageButton(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position,
                            std::function<void()> click, Icon icon) {
    // Rect and collider share the size of 60 by 60, so the pointer hits just what is seen. Code
    // that resizes the button has to change both, as BuildScreenPage does for the continue button.
    Ref<SceneObject> node = UiNode(name, parent, 60, 60);
    node->transform()->SetLocalPosition(position);
    node->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60, 60, 10));
    Ref<engine::Image> face = node->AddComponent<engine::Image>();
    face->SetSprite(IconSprite(icon, false));
    face->SetRaycastTarget(false);
    node->AddComponent<ControlButton>()->OnClick.Subscribe(std::move(click));
    return node;
}

// A slider of the bar: its track, the part up to the value and the handle.
Ref<engine::Slider> BarSlider(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position, float width) {
    Ref<SceneObject> node = UiNode(name, parent, width, 20);
    node->transform()->SetLocalPosition(position);
    Ref<engine::Image> track = node->AddComponent<engine::Image>();
    track->SetColor(Color(1, 1, 1, 0.25f));
    // The two areas are as wide as the track, so the fill and the handle can travel its full
    // length. The fill starts with no width, because the slider sizes it from the value once it
    // has both rects.
    Ref<SceneObject> fillArea = UiNode("Fill Area", node, width, 8);
    Ref<engine::RectTransform> fill = UiNode("Fill", fillArea, 0, 8)->GetComponent<engine::RectTransform>();
    fill->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.9f));
    Ref<SceneObject> handleArea = UiNode("Handle Slide Area", node, width, 20);
    Ref<engine::RectTransform> handle = UiNode("Handle", handleArea, 24, 24)->GetComponent<engine::RectTransform>();
    Ref<engine::Image> knob = handle->sceneObject()->AddComponent<engine::Image>();
    knob->SetColor(Color(1, 1, 1, 1));
    Ref<engine::Slider> slider = node->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    return slider;
}

// The thumbnail is returned inactive, so whoever takes it from the template has to activate it
// before it shows.
Ref<SceneObject> BuildThumbnail() {
    Ref<SceneObject> thumbnail = SceneObject::Create(kThumbnail);
    thumbnail->SetActive(false);
    thumbnail->AddComponent<engine::BoxCollider>();
    thumbnail->AddComponent<VideoEntity>();
    Surface("Model", thumbnail, engine::PrimitiveType::Quad);
    return thumbnail;
}

Ref<SceneObject> BuildThumbnailCell() {
    Ref<SceneObject> cell = UiNode(kThumbnailCell, nullptr, 192, 108);
    // The layout element repeats the rect's size for the row layout to read, so change both
    // together. The list height in BuildCategoryCell depends on the 108 as well.
    engine::Ref<engine::LayoutElement> element = cell->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(192);
    element->SetPreferredHeight(108);
    cell->AddComponent<VideoListCellView>();
    return cell;
}

// A node of the given size whose top-left corner sits at the parent's top-left corner plus the offset.
Ref<SceneObject> TopLeftNode(const std::string& name, const Ref<SceneObject>& parent, float width, float height,
                             const Vector2& offset) {
    Ref<SceneObject> node = UiNode(name, parent, width, height);
    Ref<engine::RectTransform> rect = node->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(0, 1));
    rect->SetPivot(Vector2(0, 1));
    // Set after the anchors and the pivot, since the position is measured between them. The y axis
    // points up, so (0, -55) puts the node's top edge 55 below the parent's.
    rect->SetAnchoredPosition(offset);
    return node;
}

Ref<SceneObject> BuildCategoryCell() {
    Ref<SceneObject> cell = UiNode(kCategoryCell, nullptr, 1700, 300);
    cell->SetActive(false);
    engine::Ref<engine::LayoutElement> element = cell->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(1700);
    element->SetPreferredHeight(300);
    Ref<VideoCategoryCellView> view = cell->AddComponent<VideoCategoryCellView>();
    view->categoryText = TopLeftNode("Title", cell, 600, 50, Vector2(0, 0))->AddComponent<engine::Text>();
    view->categoryText->SetFontSize(30);
    // The 300 high cell holds the title from 0 to 50 and the list from 55 to 295. The list's 240
    // takes two rows of 108, which use 216 and leave 24 for gaps.
    Ref<SceneObject> list = TopLeftNode("List", cell, 1700, 240, Vector2(0, -55));
    // The rows grow rightwards from the list's left edge.
    TopLeftNode("Content", list, 1700, 240, Vector2(0, 0))->AddComponent<HorizontalMasonryLayoutGroup>()->FixedRowCount = 2;
    view->videoListView = list->AddComponent<VideoListView>();
    view->videoListView->cellBase = kThumbnailCell;
    return cell;
}

Ref<SceneObject> BuildRelatedCell() {
    Ref<SceneObject> cell = UiNode(kRelatedCell, nullptr, 300, 220);
    cell->SetActive(false);
    cell->AddComponent<engine::BoxCollider>();
    Ref<RelatedVideosViewCell> view = cell->AddComponent<RelatedVideosViewCell>();
    view->image = UiNode("Image", cell, 300, 170)->AddComponent<engine::RawImage>();
    view->title = Label("Title", cell);
    view->length = Label("Length", cell);
    view->button = cell->AddComponent<MXTweenButton>();
    Ref<RelatedVideosViewCell> self = view;
    view->button->OnClick.Subscribe([self] {
        if (self) self->OnClick();
    });
    return cell;
}

// Builds the playback page and hands its parts to VideoScreenView through fields. The page is
// switched off before the view is added and returned that way, because VideoScreenView::Awake
// reads the screen controller, the buttons and the volume panel and must find them set.
Ref<VideoScreenView> BuildScreenPage(const Ref<SceneObject>& canvas) {
    Ref<SceneObject> page = Node("ScreenView", canvas);
    page->SetActive(false);
    Ref<VideoScreenView> view = page->AddComponent<VideoScreenView>();
    Ref<SceneObject> screen = Node("Screen", page, Vector3(0, 120, 0));
    Ref<ScreenController> controller = screen->AddComponent<ScreenController>();
    // VideoScreenView::Awake finds this node by its name directly under the controller; another
    // name would cut off click-to-play, the entry move and the full-screen zoom. Awake also
    // remembers its scale as the normal size: 1280 by 720 comes to 1.28 by 0.72 under the canvas
    // scale.
    Ref<SceneObject> movie = Node("MovieScreen", screen);
    movie->transform()->SetLocalScale(Vector3(1280, 720, 1));
    movie->AddComponent<engine::BoxCollider>();
    movie->AddComponent<ARInteractiveItem>();
    controller->movieScreen = movie;
    controller->movieLeftScreenRenderer = Surface("Left", movie, engine::PrimitiveType::Quad);
    controller->movieRightScreenRenderer = Surface("Right", movie, engine::PrimitiveType::Quad);
    Ref<SceneObject> pano = Node("PanoScreen", screen);
    // The negative x mirrors the sphere, so that a picture on it reads the right way round from
    // inside. 8000 comes to 8 under the canvas scale.
    pano->transform()->SetLocalScale(Vector3(-8000, 8000, 8000));
    pano->SetActive(false);
    controller->panoScreen = pano;
    controller->panoLeftScreenRenderer = Surface("Left", pano, engine::PrimitiveType::Sphere);
    controller->panoRightScreenRenderer = Surface("Right", pano, engine::PrimitiveType::Sphere);
    view->m_ScreenController = controller;
    Ref<engine::VideoPlayer> media = Node("Player", page)->AddComponent<engine::VideoPlayer>();
    // Playback must not start by itself: VideoScreenView starts it from OnVideoReady, once the
    // file has loaded.
    media->SetPlayOnAwake(false);
    view->m_MediaPlayer = media;

    Ref<SceneObject> controls = Node("ControlButtonPanel", page, Vector3(0, -300, -10));
    view->m_ControlButtonPanel = controls;
    Ref<SceneObject> play = PageButton("Play", controls, Vector3(-560, 0, 0), [view] { view->OnClickPlayButton(); }, Icon::Play);
    // The play button shows pause while the video plays; its picture swaps on hover.
    view->m_PlayButton = play->AddComponent<engine::Button>();
    // This Button only swaps pictures; the click arrives through the ControlButton that PageButton
    // added. The swap needs a target graphic, and VideoScreenView::ShowSprites later changes the
    // normal and highlighted sprites as a pair.
    view->m_PlayButton->SetTargetGraphic(play->GetComponent<engine::Image>());
    view->m_PlayButton->SetTransition(engine::Selectable::Transition::SpriteSwap);
    view->m_PlayNormalSprite = IconSprite(Icon::Play, false);
    view->m_PlayHighlightedSprite = IconSprite(Icon::Play, true);
    view->m_PauseNormalSprite = IconSprite(Icon::Pause, false);
    view->m_PauseHighlightedSprite = IconSprite(Icon::Pause, true);

    Ref<SceneObject> like = PageButton("Like", controls, Vector3(-460, 0, 0), [view] { view->OnClickLikeButton(); }, Icon::Like);
    view->m_LikeButton = like->GetComponent<engine::Image>();
    // Keeps the picture PageButton has just set, so that LikeButtonEnter can put it back after a
    // click.
    view->m_LikeNormalSprite = view->m_LikeButton->sprite();
    view->m_LikePressedSprite = IconSprite(Icon::Liked, false, Color(1.0f, 0.3f, 0.4f, 1.0f));
    // OnClickLikeButton and LikeButtonEnter look this child up by the name Particle and switch it
    // on and off.
    Picture("Particle", like, 120, 120, IconSprite(Icon::Spark, false, Color(1.0f, 0.6f, 0.7f, 1.0f)))->sceneObject()->SetActive(false);

    view->m_VolumeButton = PageButton("VolumeButton", controls, Vector3(400, 0, 0), [view] { view->OnClickVolumeButton(); }, Icon::Volume);
    view->m_FullScreenButton =
        PageButton("FullScreen", controls, Vector3(560, 0, 0), [view] { view->OnClickFullScreenButton(); }, Icon::FullScreen);
    // With a width of 600 around -40 the bar runs from -340 to 260, between the like button at
    // -460 and the volume button at 400.
    view->m_VideoSeekSlider = BarSlider("Seek", controls, Vector3(-40, 0, 0), 600);
    view->m_VideoSeekSlider->onValueChanged().AddListener([view](float) { view->OnVideoSeekSlider(); });
    view->m_TimeRemainText = Label("Time", controls);
    view->m_TimeRemainText->transform()->SetLocalPosition(Vector3(200, -40, 0));
    view->m_TimeRemainText->SetFontSize(24);
    // The volume panel stands in the volume button's place while it is open.
    view->m_VolumePanel = Node("VolumePanel", controls, Vector3(400, 0, 0));
    PageButton("VolumeDown", view->m_VolumePanel, Vector3(-140, 0, 0), [view] { view->OnClickDecVolumeButton(); }, Icon::VolumeDown);
    view->m_AudioVolumeSlider = BarSlider("Volume", view->m_VolumePanel, Vector3(0, 0, 0), 200);
    view->m_AudioVolumeSlider->onValueChanged().AddListener([view](float) { view->OnAudioVolumeSlider(); });
    PageButton("VolumeUp", view->m_VolumePanel, Vector3(140, 0, 0), [view] { view->OnClickIncVolumeButton(); }, Icon::VolumeUp);
    // Runs the same toggle as the volume button: with the panel open, OnClickVolumeButton closes
    // it and brings the button back.
    PageButton("Close", view->m_VolumePanel, Vector3(220, 0, 0), [view] { view->OnClickVolumeButton(); }, Icon::Volume);

    // Calls Play rather than the toggle, since Pause is what shows this button. It hangs on the
    // page and not on the control panel, so it can still appear in full screen, when the panel is
    // hidden.
    Ref<SceneObject> resume = PageButton("Continue", page, Vector3(0, 120, -20), [view] { view->Play(); }, Icon::Play);
    resume->GetComponent<engine::RectTransform>()->SetSizeDelta(Vector2(160, 160));
    resume->GetComponent<engine::BoxCollider>()->SetSize(Vector3(160, 160, 10));
    resume->GetComponent<engine::Image>()->SetSprite(IconSprite(Icon::Play, true));
    view->m_ContinueButton = resume;

    Ref<SceneObject> back = UiNode("BackButton", page, 60, 60);
    back->transform()->SetLocalPosition(Vector3(-760, 420, -10));
    back->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60, 60, 10));
    Ref<engine::Image> backFace = back->AddComponent<engine::Image>();
    backFace->SetSprite(IconSprite(Icon::Back, false));
    backFace->SetRaycastTarget(false);
    Ref<MXTweenButton> backButton = back->AddComponent<MXTweenButton>();
    backButton->OnClick.Subscribe([view] { view->OnClickBackButton(); });
    view->m_BackButton = back->AddComponent<BackButton>();
    view->m_BackButton->button = backButton;
    view->m_BackButton->mark_FullScreen = Node("Mark_FullScreen", page, Vector3(-900, 700, 500))->transform();

    Ref<SceneObject> detail = Node("Detail", page, Vector3(900, 120, 0));
    Ref<VideoDetailView> detailView = detail->AddComponent<VideoDetailView>();
    Ref<SceneObject> content = Node("Content", detail);
    detailView->image = UiNode("Image", content, 300, 450)->AddComponent<engine::RawImage>();
    detailView->title = Label("Title", detail);
    detailView->description = Label("Description", detail);
    view->m_VideoDetailView = detailView;

    Ref<SceneObject> related = Node("Related", page, Vector3(0, -420, 0));
    Ref<RelatedVideosView> relatedView = related->AddComponent<RelatedVideosView>();
    relatedView->m_CellBase = kRelatedCell;
    relatedView->m_Content = Node("Content", related)->transform();
    view->relatedVideosView = relatedView;
    return view;
}

// The root is switched off before a view is added and on again after the last field is set, so the
// views do not start half wired. The playback page has its own switch and stays off, which leaves
// the category list in view first.
Ref<SceneObject> BuildVideoPlayerView() {
    Ref<SceneObject> root = SceneObject::Create(VideoPlayerView::TEMPLATE);
    root->SetActive(false);
    Ref<VideoPlayerView> view = root->AddComponent<VideoPlayerView>();
    Ref<SceneObject> canvas = UiNode("Canvas", root, 1920, 1320);
    // One canvas unit becomes a thousandth of a root unit, so 1920 by 1320 measures 1.92 by 1.32.
    // Local positions below the canvas are in these small units.
    canvas->transform()->SetLocalScale(Vector3(0.001f, 0.001f, 0.001f));
    // The texts, pictures and sliders draw on a canvas in the window's space, which the laser points at.
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();

    Ref<SceneObject> categories = UiNode("CategoryList", canvas, 1800, 1200);
    Ref<VideoEntityManager> entities = categories->AddComponent<VideoEntityManager>();
    entities->entityBase = kThumbnail;
    Ref<MaskArea> area = categories->AddComponent<MaskArea>();
    // The categories one under the other from the top.
    Ref<engine::VerticalLayoutGroup> rows = UiNode("Content", categories, 1800, 1200)->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(30);
    rows->SetChildAlignment(engine::TextAnchor::UpperLeft);
    // The group does not size its children, so the rows keep their 1700 by 300. With 50 of padding
    // on each side they fill the 1800 exactly, and they start 330 apart: the first 40 from the
    // top, the second 370.
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    rows->SetPadding(engine::RectOffset(50, 50, 40, 40));
    Ref<VideoCategoryListView> list = categories->AddComponent<VideoCategoryListView>();
    list->videoEntityManager = entities;
    list->m_CellBase = kCategoryCell;
    list->m_MaskArea = area;
    view->videoCategoryListView = list;

    Ref<SceneObject> poster = Node("Poster", canvas, Vector3(-1100, 0, -50));
    view->videoPosterView = poster->AddComponent<VideoPosterView>();
    view->videoPosterView->image = UiNode("Image", poster, 400, 800)->AddComponent<engine::RawImage>();

    view->videoScreenView = BuildScreenPage(canvas);
    root->SetActive(true);
    return root;
}

}  // namespace

// Has to run before one of these keys is used to make an object. The keys of the cells and
// thumbnails matter as much as the window's own, because its lists refer to them.
void RegisterVideoPlayerTemplates() {
    engine::Templates::Register(kThumbnail, BuildThumbnail);
    engine::Templates::Register(kThumbnailCell, BuildThumbnailCell);
    engine::Templates::Register(kCategoryCell, BuildCategoryCell);
    engine::Templates::Register(kRelatedCell, BuildRelatedCell);
    engine::Templates::Register(VideoPlayerView::TEMPLATE, BuildVideoPlayerView);
}

}  // namespace dirudu
