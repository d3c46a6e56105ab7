/*
 * Builds the album strip's object tree in code and registers builders for the parts that repeat.
 * Register ties CELL, PAGE and DOT to their builders, and BuildAlbumView writes the same names
 * into the view, which instantiates pages, dots and cells by them whenever its albums change.
 * Register therefore has to run before the view first receives albums. The sizes here depend on
 * each other: cell, grid, page and strip have to change together.
 */
#include "apps/photos/photo/PhotoAlbumViewTemplates.h"

#include <string>

#include "apps/photos/photo/IndexDotItem.h"
#include "apps/photos/photo/PhotoAlbumListCellView.h"
#include "apps/photos/photo/PhotoAlbumView.h"
#include "apps/photos/photo/PhotoTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "ui/layout/TemplateRects.h"

namespace dirudu::photo {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kStripWidth = PhotoAlbumView::PAGE_WIDTH;
constexpr float kStripHeight = 300.0f;
constexpr float kPageHeight = 250.0f;
constexpr float kCanvasUnit = 0.001f;

using engine::NewRect;

// The root's 150 x 120 equals the grid's cell size in BuildPage. m_StandardTrans is left unset, as
// the scroll area is not known here; PhotoAlbumView fills it in when it creates a cell.
Ref<SceneObject> BuildCell() {
    Ref<engine::RectTransform> root = NewRect("PhotoAlbumListCellView", {}, {0, 0}, {150, 120});
    Ref<SceneObject> object = root->sceneObject();
    Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
    Ref<engine::Image> face = object->AddComponent<engine::Image>();
    face->SetColor(Color(1, 1, 1, 0.02f));
    Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    // The cover's box clips a cover larger than the box.
    Ref<engine::Image> mask = GraphicAt<engine::Image>("Mask", root, {0, 0}, {110, 110}, Color(0, 0, 0, 0.3f));
    mask->sceneObject()->AddComponent<engine::RectMask2D>();
    // A child of the mask, because RectMask2D clips only what lies below it in the tree. The name
    // and the count hang on the root and so are not clipped.
    Ref<engine::RawImage> cover = GraphicAt<engine::RawImage>("BucketImage", mask->transform(), {0, 0}, {110, 110}, Color(1, 1, 1, 1));
    Ref<engine::Text> name = TextAt("BucketDisplayName", root, {20, -45}, {110, 30}, 16, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> count = TextAt("ImageCount", root, {-52, -45}, {32, 30}, 14, engine::TextAnchor::MiddleLeft);
    Ref<PhotoAlbumListCellView> cell = object->AddComponent<PhotoAlbumListCellView>();
    cell->m_Interactive = item;
    cell->m_MaskTrans = mask->transform();
    cell->m_BucketImage = cover;
    cell->m_BucketDisplayNameText = name;
    cell->m_ImageCountText = count;
    cell->m_CanvasGroup = group;
    return object;
}

// Five columns take 5 x 150 + 4 x 10 = 790 of the 800 width, and two rows take 2 x 120 + 10 = 250,
// the full page height. That makes ten cells, the default of PhotoAlbumView's m_CellMaxCount; a
// higher count would run over the page.
Ref<SceneObject> BuildPage() {
    Ref<engine::RectTransform> root = NewRect("PhotoAlbumPage", {}, {0, 0}, {kStripWidth, kPageHeight});
    Ref<engine::GridLayoutGroup> grid = root->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({150, 120});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    return root->sceneObject();
}

Ref<SceneObject> BuildDot() {
    Ref<engine::RectTransform> root = NewRect("IndexDotItem", {}, {0, 0}, {12, 12});
    Ref<engine::Image> dot = GraphicAt<engine::Image>("Dot", root, {0, 0}, {8, 8}, Color(1, 1, 1, 0.4f));
    Ref<engine::Image> selected = GraphicAt<engine::Image>("Selected", root, {0, 0}, {10, 10}, Color(1, 1, 1, 1));
    // A new dot starts unselected; the view's SetIndexDotState picks the selected one after the
    // dots are built.
    selected->sceneObject()->SetActive(false);
    Ref<IndexDotItem> item = root->sceneObject()->AddComponent<IndexDotItem>();
    item->m_IndexDotObj = dot->sceneObject();
    item->m_IndexDotSelectedObj = selected->sceneObject();
    return root->sceneObject();
}

Ref<ARInteractiveItem> Arrow(const std::string& name, const Ref<Transform>& parent, float x) {
    Ref<engine::Image> face = GraphicAt<engine::Image>(name, parent, {x, 0}, {40, 80}, Color(1, 1, 1, 0.15f));
    return face->sceneObject()->AddComponent<ARInteractiveItem>();
}

}  // namespace

void PhotoAlbumViewTemplates::Register() {
    engine::Templates::Register(CELL, BuildCell);
    engine::Templates::Register(PAGE, BuildPage);
    engine::Templates::Register(DOT, BuildDot);
}

Ref<SceneObject> PhotoAlbumViewTemplates::BuildAlbumView(const Ref<Transform>& parent) {
    // The extra 100 leaves 50 on each side of the strip for the arrows.
    Ref<engine::RectTransform> root = NewWorldCanvas("PhotoAlbumView", parent, {kStripWidth + 100.0f, kStripHeight}, kCanvasUnit);
    Ref<SceneObject> object = root->sceneObject();
    object->transform()->SetLocalPosition(Vector3(0, -0.05f, 0));
    Ref<engine::Image> area = object->AddComponent<engine::Image>();
    area->SetColor(Color(1, 1, 1, 0.01f));
    Ref<ARInteractiveItem> areaItem = object->AddComponent<ARInteractiveItem>();

    // The scroll area shows one page; the strip behind it holds them all side by side.
    Ref<engine::RectTransform> viewport = NewRect("ScrollView", root, {0, 15}, {kStripWidth, kPageHeight});
    Ref<engine::ScrollRect> scroll = ClippedScroll(viewport);
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {0, 0});
    // Anchored to the viewport's left edge and stretched over its height, so the x of the size
    // delta is the full width. It stays 0 here until SetContentSize sets it from the page count,
    // and the left pivot makes it grow to the right.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    // The scroll area neither clamps nor springs back, so a drag can leave the 0 to 1 range;
    // OnEndDrag clamps the position it works with.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // With inertia the strip would go on sliding after the release and work against the easing in
    // PhotoAlbumView's Update.
    scroll->SetInertia(false);
    // The touch pad drags the strip while the laser is on it.
    Ref<ScrollViewFocusReceiver> receiver = TouchPadScroll(viewport, scroll, {kStripWidth, kPageHeight});
    receiver->IsControlMove = true;

    // Sits below the viewport, whose lower edge is at 15 - 125 = -110, while the row reaches up to
    // -122. Dots 12 wide with 6 between them fill the 300 at 17 pages.
    Ref<engine::RectTransform> dots = NewRect("IndexDots", root, {0, -130}, {300, 16});
    Ref<engine::HorizontalLayoutGroup> row = dots->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With child control off, the dots keep their own 12 x 12 size.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetSpacing(6);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Hidden at first by its scale: SetObjState(true) grows the row to 1, and playing backwards
    // returns it to this zero.
    dots->SetLocalScale(Vector3::zero);

    Ref<PhotoAlbumView> view = object->AddComponent<PhotoAlbumView>();
    view->m_Content = content;
    view->m_PhotoAlbumItem = CELL;
    view->m_PhotoAlbumItemRoot = PAGE;
    view->m_IndexDotItemObj = DOT;
    // The centre is at 425, 25 past the strip's edge at 400. Half the arrow's width of 40 takes it
    // to 445, just inside the canvas edge at 450.
    view->m_LeftBtn = Arrow("LeftBtn", root, -(kStripWidth / 2.0f + 25.0f));
    view->m_RightBtn = Arrow("RightBtn", root, kStripWidth / 2.0f + 25.0f);
    view->m_ARInterItem = areaItem;
    view->m_IndexDotRootObj = dots;
    view->m_ScrollRect = scroll;
    view->m_ScrollReceiver = receiver;
    return object;
}

}  // namespace dirudu::photo
