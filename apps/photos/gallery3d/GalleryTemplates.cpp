/*
 * Builds the gallery's view, album cells, photo cells and photo entities in code and registers
 * each builder under a template name. A builder makes a tree of nodes, adds the components and
 * fills in their public references, so the views need not search for those parts. The album list,
 * the photo lists and the entity manager get the templates they use by name, through m_CellBase,
 * cellBase and entityBase. Only the gallery view is switched on by its builder; the other three
 * are returned inactive.
 */
#include "apps/photos/gallery3d/GalleryTemplates.h"

#include <string>

#include "apps/photos/ControlIcons.h"
#include "apps/photos/gallery3d/GalleryModule.h"
#include "apps/photos/gallery3d/GalleryView.h"
#include "apps/photos/gallery3d/GallleryMotionNode.h"
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "apps/photos/gallery3d/PhotoWallView.h"
#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/layout/MasonryLayoutGroup.h"
#include "framework/views/MaskArea.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu::gallery {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// These names are used twice, for registering a template and in the fields that ask for it, so
// both uses must go through the same constant.
constexpr const char* kEntity = "Gallery/PhotoEntity";
constexpr const char* kPhotoCell = "Gallery/PhotoCell";
constexpr const char* kAlbumCell = "Gallery/AlbumCell";

// The list canvas in pixels: the window's 1.6 x 1.1 m at a millimetre a pixel.
constexpr float kCanvasWidth = 1600.0f;
constexpr float kCanvasHeight = 1100.0f;
// The album in front takes 1500 of the canvas's 1600 pixels, which leaves 50 on each side.
constexpr float kAlbumWidth = 1500.0f;
constexpr float kAlbumHeight = 1000.0f;
constexpr float kTabHeight = 60.0f;
constexpr float kCellWidth = 340.0f;
// The wall's canvas: a hundredth of a metre a unit, as its slots are authored.
constexpr float kWallScale = 0.01f;

// Without a parent the node becomes a root of its own. The position is local to the parent, so it
// is scaled along with the parent's canvas.
Ref<SceneObject> Node(const std::string& name, const Ref<SceneObject>& parent, const Vector3& position = Vector3::zero)
{
    Ref<SceneObject> node = SceneObject::Create(name, parent ? parent->transform() : nullptr);
    node->transform()->SetLocalPosition(position);
    return node;
}

// The width and height are the final size only while the anchors lie on one point. Callers that
// spread the anchors afterwards set the offsets as well, which replaces this size.
Ref<engine::RectTransform> UiNode(const std::string& name, const Ref<SceneObject>& parent, float width, float height)
{
    Ref<SceneObject> node = Node(name, parent);
    Ref<engine::RectTransform> rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(width, height));
    return rect;
}

// Fills the parent but for the margins (left, bottom, right, top).
void Stretch(const Ref<engine::RectTransform>& rect, float left, float bottom, float right, float top)
{
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    // The offsets are measured from the anchored corners, so the right and top margins have to be
    // negated. A top margin of 80 becomes an upper offset of -80, which is 80 below the parent's
    // top edge.
    rect->SetOffsetMin(Vector2(left, bottom));
    rect->SetOffsetMax(Vector2(-right, -top));
}

Ref<engine::Text> Label(const std::string& name, const Ref<SceneObject>& parent, float width, float height, int size)
{
    Ref<engine::Text> text = UiNode(name, parent, width, height)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(Color(1, 1, 1, 1));
    // A label must not catch the pointer's ray in place of the control it lies on.
    text->SetRaycastTarget(false);
    return text;
}

Ref<SceneObject> BuildEntity()
{
    Ref<SceneObject> root = SceneObject::Create(kEntity);
    root->SetActive(false);
    Ref<PhotoEntity> entity = root->AddComponent<PhotoEntity>();
    // The picture is a unit square and its collider covers the same face, so scaling the entity
    // resizes what is seen and what can be hit together.
    Ref<engine::RectTransform> picture = UiNode("Image", root, 1, 1);
    entity->m_Image = picture->sceneObject()->AddComponent<engine::RawImage>();
    // The laser's ray meets the picture's plane; depth is a tenth of the entity's.
    picture->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 1, 0.01f));
    return root;
}

Ref<SceneObject> BuildPhotoCell()
{
    Ref<engine::RectTransform> cell = UiNode(kPhotoCell, nullptr, kCellWidth, kCellWidth * 0.75f);
    cell->sceneObject()->SetActive(false);
    // The layout element repeats the size of the rect, 340 by 255, so a layout that asks for the
    // preferred size gets the same 4:3 shape.
    Ref<engine::LayoutElement> element = cell->sceneObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(kCellWidth);
    element->SetPreferredHeight(kCellWidth * 0.75f);
    cell->sceneObject()->AddComponent<PhotoListCellView>();
    return cell->sceneObject();
}

Ref<SceneObject> BuildAlbumCell()
{
    // An album cell starts at the full size of the album in front. PhotoCategoryListCellView reads
    // its height when it wakes and keeps that height at every place in the carousel, where only
    // the width changes.
    Ref<engine::RectTransform> rect = UiNode(kAlbumCell, nullptr, kAlbumWidth, kAlbumHeight);
    Ref<SceneObject> cell = rect->sceneObject();
    cell->SetActive(false);
    cell->AddComponent<engine::CanvasGroup>();
    Ref<PhotoCategoryListCellView> view = cell->AddComponent<PhotoCategoryListCellView>();

    // The tab: the album's name over a bar lit while the album is in front.
    Ref<engine::RectTransform> tab = UiNode("Tab", cell, 500, kTabHeight);
    // Anchors and pivot all sit at the middle of the top edge, so the tab stays centred there
    // while the cell's width changes between 1500 and 700.
    tab->SetAnchorMin(Vector2(0.5f, 1));
    tab->SetAnchorMax(Vector2(0.5f, 1));
    tab->SetPivot(Vector2(0.5f, 1));
    Ref<engine::Image> bar = UiNode("Bar", tab->sceneObject(), 500, 6)->sceneObject()->AddComponent<engine::Image>();
    bar->transform()->SetLocalPosition(Vector3(0, -kTabHeight / 2 + 3, 0));
    bar->SetColor(Color(0.35f, 0.65f, 1.0f, 1.0f));
    bar->SetRaycastTarget(false);
    view->toggleBar = tab->sceneObject()->AddComponent<engine::Toggle>();
    // The bar is the toggle's graphic, so it shows the on state. The cell makes the toggle
    // non-interactable and sets it from code, so a click on the tab does not light it.
    view->toggleBar->SetGraphic(bar);
    view->m_TabText = Label("Label", tab->sceneObject(), 500, 50, 36);
    view->m_TabText->SetAlignment(engine::TextAnchor::MiddleCenter);
    view->m_Date = Label("Date", cell, 300, 40, 26);
    view->m_Date->transform()->SetLocalPosition(Vector3(-kAlbumWidth / 2 + 170, kAlbumHeight / 2 - 30, 0));
    view->m_Date->SetColor(Color(1, 1, 1, 0.7f));

    // The photos scroll inside the album below the tab, with the touch pad while pointed at.
    Ref<engine::RectTransform> viewport = UiNode("ScrollView", cell, kAlbumWidth, kAlbumHeight - kTabHeight - 20);
    // The top margin is the tab's 60 plus a gap of 20, so the viewport covers the lower 920 of the
    // cell's 1000 pixels. It follows the cell when that is resized.
    Stretch(viewport, 0, 0, 0, kTabHeight + 20);
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::RectTransform> content = UiNode("Content", viewport->sceneObject(), kAlbumWidth, kAlbumHeight);
    // The content spans the viewport's width and hangs from its top edge. With the pivot on that
    // edge, a change of height moves only the bottom, so the first photos stay where they are.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    // Both anchors are at the top, so the height is the distance between the offsets: from -1000
    // to 0 gives 1000.
    content->SetOffsetMin(Vector2(0, -kAlbumHeight));
    content->SetOffsetMax(Vector2(0, 0));
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    viewport->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kAlbumWidth, kAlbumHeight - kTabHeight, 10));
    Ref<FocusTrigger> focus = viewport->sceneObject()->AddComponent<FocusTrigger>();
    Ref<ScrollViewFocusReceiver> receiver = viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    // The receiver needs both the scroll rect it moves and the trigger that tells it about focus.
    // The cell enables receiver and trigger only while its album is in front, so an album at the
    // side does not scroll.
    receiver->scrollView = scroll;
    receiver->focusTrigger = focus;

    Ref<engine::RectTransform> list = UiNode("PhotoList", content->sceneObject(), kAlbumWidth, kAlbumHeight);
    Stretch(list, 20, 0, 20, 0);
    Ref<MasonryLayoutGroup> masonry = list->sceneObject()->AddComponent<MasonryLayoutGroup>();
    // Four columns of 340 with three gaps of 20 need 1420 pixels. The list is 1500 less the two
    // margins of 20, so 1460, and the columns fit. Check this sum when changing the cell width,
    // the spacing or the column count.
    masonry->CellWidth = kCellWidth;
    masonry->Spacing = Vector2(20, 20);
    masonry->FixedColumnCount = 4;
    view->photoList = list->sceneObject()->AddComponent<PhotoListView>();
    view->photoList->cellBase = kPhotoCell;
    return cell;
}

// One place of the carousel. Position and width are in canvas pixels, so at the canvas's scale of
// 0.001 an x of 1250 is 1.25 m from the middle. The yaw turns the place about its vertical axis. A
// cell that fades to an alpha of 0 is switched off when the fade ends.
struct NodePose {
    int id;
    Vector3 position;
    float yaw;
    float width;
    float alpha;
};

// The carousel: the album in front, its neighbours turned in beside it and faded, and the next
// ones further out, invisible, for the cells to fade in from.
constexpr NodePose kNodes[] = {
    {-2, {-1900, 0, 500}, -40, 600, 0.0f},
    {-1, {-1250, 0, 220}, -30, 700, 0.45f},
    {0, {0, 0, 0}, 0, kAlbumWidth, 1.0f},
    {1, {1250, 0, 220}, 30, 700, 0.45f},
    {2, {1900, 0, 500}, 40, 600, 0.0f},
};

Ref<PhotoCategoryListView> BuildCategoryList(const Ref<SceneObject>& canvas, const Ref<PhotoEntityManager>& entities)
{
    Ref<engine::RectTransform> rect = UiNode("CategoryList", canvas, kCanvasWidth, kCanvasHeight);
    Ref<SceneObject> categories = rect->sceneObject();
    Ref<MaskArea> area = categories->AddComponent<MaskArea>();
    UiNode("Content", categories, kCanvasWidth, kCanvasHeight);
    Ref<PhotoCategoryListView> list = categories->AddComponent<PhotoCategoryListView>();
    list->photoEntityManager = entities;
    list->m_CellBase = kAlbumCell;
    list->m_MaskArea = area;
    Ref<SceneObject> nodes = Node("MotionNodes", categories);
    for (const NodePose& pose : kNodes) {
        // The pose and width are stored in the anchor's own transform, because the motion node's
        // Init reads them back from there. Only the id and the alpha, which a transform cannot
        // hold, are copied into fields.
        Ref<engine::RectTransform> anchor = UiNode("Node" + std::to_string(pose.id), nodes, pose.width, kAlbumHeight);
        anchor->SetLocalPosition(pose.position);
        anchor->SetLocalEulerAngles(Vector3(0, pose.yaw, 0));
        Ref<GallleryMotionNode> node = anchor->sceneObject()->AddComponent<GallleryMotionNode>();
        node->nodeID = pose.id;
        node->nodeAlpha = pose.alpha;
        list->m_MotionNodes.push_back(node);
    }
    return list;
}

// The control that switches between the albums and the wall, right of the album tab.
void BuildWallButton(const Ref<SceneObject>& canvas)
{
    Ref<engine::RectTransform> rect = UiNode("WallButton", canvas, 64, 64);
    // Counted from the canvas's centre, the button lies at 740, 510. With its size of 64 it
    // reaches to 772 and 542, inside the edges at 800 and 550.
    rect->SetLocalPosition(Vector3(kCanvasWidth / 2 - 60, kCanvasHeight / 2 - 40, -10));
    rect->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(64, 64, 10));
    Ref<engine::Image> face = rect->sceneObject()->AddComponent<engine::Image>();
    face->SetSprite(IconSprite(ControlIcon::Wall, false));
    face->SetRaycastTarget(false);
    rect->sceneObject()->AddComponent<ControlButton>()->OnClick.Subscribe([] {
        // The button can outlive or precede the gallery's facade, so the core is looked up at each
        // click. Without one the click does nothing.
        if (mvc::Facade::HasCore(GalleryModule::ModuleName))
            mvc::Facade::GetInstance(GalleryModule::ModuleName)->SendNotification(GalleryModule::EVENT_ON_LAYER_CHANGED);
    });
}

Ref<PhotoWallView> BuildWall(const Ref<SceneObject>& root, const Ref<PhotoEntityManager>& entities)
{
    Ref<engine::RectTransform> rect = UiNode("PhotoWall", root, 400, 300);
    // At this scale the 400 by 300 units of the wall measure 4 by 3 metres.
    rect->SetLocalScale(Vector3(kWallScale, kWallScale, kWallScale));
    rect->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    rect->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    rect->sceneObject()->AddComponent<CanvasRaycastTarget>();
    Ref<PhotoWallView> wall = rect->sceneObject()->AddComponent<PhotoWallView>();
    wall->photoEntityManager = entities;
    wall->m_Content = Node("Content", rect->sceneObject())->transform();
    wall->m_MaskArea = rect->sceneObject()->AddComponent<MaskArea>();
    return wall;
}

Ref<SceneObject> BuildGalleryView()
{
    Ref<SceneObject> root = SceneObject::Create(GalleryView::TEMPLATE);
    // The root is inactive while the tree is put together and goes active as the last step, when
    // the view's references are all filled in.
    root->SetActive(false);
    Ref<GalleryView> view = root->AddComponent<GalleryView>();
    // One entity manager serves both the album list and the wall, so both draw their photo
    // entities from the same place.
    Ref<PhotoEntityManager> entities = root->AddComponent<PhotoEntityManager>();
    entities->entityBase = kEntity;
    Ref<engine::RectTransform> canvas = UiNode("Canvas", root, kCanvasWidth, kCanvasHeight);
    canvas->SetLocalScale(Vector3(0.001f, 0.001f, 0.001f));
    canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    canvas->sceneObject()->AddComponent<CanvasRaycastTarget>();
    view->photoCategoryListView = BuildCategoryList(canvas->sceneObject(), entities);
    BuildWallButton(canvas->sceneObject());
    // The wall hangs on the root and not on the canvas. Under the canvas its own scale would be
    // multiplied by 0.001, and the wall would shrink to a thousandth of its size.
    view->photoWallView = BuildWall(root, entities);
    root->SetActive(true);
    return root;
}

}  // namespace

// Must have run before GalleryModule asks for the gallery view by its template name.
void RegisterGalleryTemplates()
{
    engine::Templates::Register(kEntity, BuildEntity);
    engine::Templates::Register(kPhotoCell, BuildPhotoCell);
    engine::Templates::Register(kAlbumCell, BuildAlbumCell);
    engine::Templates::Register(GalleryView::TEMPLATE, BuildGalleryView);
}

}  // namespace dirudu::gallery
