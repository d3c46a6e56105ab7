#include "apps/photos/videoplayer/VideoPlayerTemplates.h"

#include <functional>
#include <string>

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
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "framework/layout/HorizontalMasonryLayoutGroup.h"
#include "framework/views/MaskArea.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kThumbnail = "VideoPlayer/Thumbnail";
constexpr const char* kThumbnailCell = "VideoPlayer/ThumbnailCell";
constexpr const char* kCategoryCell = "VideoPlayer/CategoryCell";
constexpr const char* kRelatedCell = "VideoPlayer/RelatedCell";

Ref<SceneObject> Node(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position = Vector3::zero) {
    Ref<SceneObject> node = SceneObject::Create(name, parent ? parent->transform() : nullptr);
    node->transform()->SetLocalPosition(position);
    return node;
}

Ref<SceneObject> UiNode(const std::string& name, const Ref<SceneObject>& parent, float width, float height) {
    Ref<SceneObject> node = Node(name, parent);
    node->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(width, height));
    return node;
}

Ref<engine::Text> Label(const std::string& name, const Ref<SceneObject>& parent) {
    return UiNode(name, parent, 400, 40)->AddComponent<engine::Text>();
}

Ref<engine::MeshRenderer> Surface(const std::string& name, const Ref<SceneObject>& parent, engine::PrimitiveType shape) {
    Ref<SceneObject> node = Node(name, parent);
    node->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(shape));
    Ref<engine::MeshRenderer> renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    return renderer;
}

// A pointable page button whose click calls the handler.
void PageButton(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position, std::function<void()> click) {
    Ref<SceneObject> node = Node(name, parent, position);
    node->transform()->SetLocalScale(Vector3(60, 60, 10));
    node->AddComponent<engine::BoxCollider>();
    node->AddComponent<ControlButton>()->OnClick.Subscribe(std::move(click));
}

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
    engine::Ref<engine::LayoutElement> element = cell->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(192);
    element->SetPreferredHeight(108);
    cell->AddComponent<VideoListCellView>();
    return cell;
}

Ref<SceneObject> BuildCategoryCell() {
    Ref<SceneObject> cell = UiNode(kCategoryCell, nullptr, 1700, 300);
    cell->SetActive(false);
    Ref<VideoCategoryCellView> view = cell->AddComponent<VideoCategoryCellView>();
    view->categoryText = Label("Title", cell);
    Ref<SceneObject> list = UiNode("List", cell, 1700, 240);
    UiNode("Content", list, 1700, 240)->AddComponent<HorizontalMasonryLayoutGroup>()->FixedRowCount = 2;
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

Ref<VideoScreenView> BuildScreenPage(const Ref<SceneObject>& canvas) {
    Ref<SceneObject> page = Node("ScreenView", canvas);
    page->SetActive(false);
    Ref<VideoScreenView> view = page->AddComponent<VideoScreenView>();
    Ref<SceneObject> screen = Node("Screen", page, Vector3(0, 120, 0));
    Ref<ScreenController> controller = screen->AddComponent<ScreenController>();
    Ref<SceneObject> movie = Node("MovieScreen", screen);
    movie->transform()->SetLocalScale(Vector3(1280, 720, 1));
    movie->AddComponent<engine::BoxCollider>();
    movie->AddComponent<ARInteractiveItem>();
    controller->movieScreen = movie;
    controller->movieLeftScreenRenderer = Surface("Left", movie, engine::PrimitiveType::Quad);
    controller->movieRightScreenRenderer = Surface("Right", movie, engine::PrimitiveType::Quad);
    Ref<SceneObject> pano = Node("PanoScreen", screen);
    pano->transform()->SetLocalScale(Vector3(-8000, 8000, 8000));
    pano->SetActive(false);
    controller->panoScreen = pano;
    controller->panoLeftScreenRenderer = Surface("Left", pano, engine::PrimitiveType::Sphere);
    controller->panoRightScreenRenderer = Surface("Right", pano, engine::PrimitiveType::Sphere);
    view->m_ScreenController = controller;
    Ref<engine::VideoPlayer> media = Node("Player", page)->AddComponent<engine::VideoPlayer>();
    media->SetPlayOnAwake(false);
    view->m_MediaPlayer = media;

    Ref<SceneObject> controls = Node("ControlButtonPanel", page, Vector3(0, -300, -10));
    view->m_ControlButtonPanel = controls;
    PageButton("Play", controls, Vector3(-560, 0, 0), [view] { view->OnClickPlayButton(); });
    PageButton("VolumeDown", controls, Vector3(360, 0, 0), [view] { view->OnClickDecVolumeButton(); });
    PageButton("VolumeUp", controls, Vector3(440, 0, 0), [view] { view->OnClickIncVolumeButton(); });
    PageButton("FullScreen", controls, Vector3(560, 0, 0), [view] { view->OnClickFullScreenButton(); });
    view->m_VideoSeekSlider = UiNode("Seek", controls, 800, 20)->AddComponent<engine::Slider>();
    view->m_VolumePanel = Node("VolumePanel", controls);
    view->m_AudioVolumeSlider = UiNode("Volume", view->m_VolumePanel, 200, 20)->AddComponent<engine::Slider>();
    view->m_TimeRemainText = Label("Time", controls);
    PageButton("Continue", page, Vector3(0, 120, -20), [view] { view->Play(); });
    view->m_ContinueButton = page->transform()->Find("Continue")->sceneObject();

    Ref<SceneObject> back = Node("BackButton", page, Vector3(-760, 420, -10));
    back->transform()->SetLocalScale(Vector3(60, 60, 10));
    back->AddComponent<engine::BoxCollider>();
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

Ref<SceneObject> BuildVideoPlayerView() {
    Ref<SceneObject> root = SceneObject::Create(VideoPlayerView::TEMPLATE);
    root->SetActive(false);
    Ref<VideoPlayerView> view = root->AddComponent<VideoPlayerView>();
    Ref<SceneObject> canvas = Node("Canvas", root);
    canvas->transform()->SetLocalScale(Vector3(0.001f, 0.001f, 0.001f));

    Ref<SceneObject> categories = UiNode("CategoryList", canvas, 1800, 1200);
    Ref<VideoEntityManager> entities = categories->AddComponent<VideoEntityManager>();
    entities->entityBase = kThumbnail;
    Ref<MaskArea> area = categories->AddComponent<MaskArea>();
    UiNode("Content", categories, 1800, 1200);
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

void RegisterVideoPlayerTemplates() {
    engine::Templates::Register(kThumbnail, BuildThumbnail);
    engine::Templates::Register(kThumbnailCell, BuildThumbnailCell);
    engine::Templates::Register(kCategoryCell, BuildCategoryCell);
    engine::Templates::Register(kRelatedCell, BuildRelatedCell);
    engine::Templates::Register(VideoPlayerView::TEMPLATE, BuildVideoPlayerView);
}

}  // namespace dirudu
