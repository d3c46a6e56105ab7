/*
 * Builds the album window's widget tree in code and hands its parts to the view. Register ties two
 * template names to BuildCell and BuildRow, so it has to run before something instantiates those
 * names. BuildCanvas picks the content's layout from m_IsJustified: the justified group gets the
 * viewport itself, the fixed-row mode a one-column grid. m_WidthRow is read from the view while
 * building, so it must hold its value by then. Positions are offsets from the parent's centre.
 */
#include "apps/photos/photo/PhotoThumbnailListTemplates.h"

#include <string>

#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "apps/photos/photo/PhotoThumbnailListCellView.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/photo/PhotoTemplateParts.h"
#include "apps/photos/photo/PhotoViewHover.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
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

// Canvas units: 1000 x 1100 of them make the 0.5 x 0.55 m panel.
constexpr float kCanvasUnit = 0.0005f;
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 1100.0f;
// On a panel reaching 500 to each side and 550 up and down, the scroll area spans x -485 to 445
// and y -530 to 430. That leaves the right edge to the bar (462 to 478) and the top to the two
// labels.
constexpr float kViewportWidth = 930.0f;
constexpr float kViewportHeight = 960.0f;
constexpr float kCellSize = 150.0f;

using engine::NewRect;

// With the anchors on the parent's corners the size delta is added to the parent's size, so zero
// fills it exactly. The anchors go first, because size and position are measured against them.
void Stretch(const Ref<engine::RectTransform>& rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

Ref<SceneObject> BuildCell() {
    Ref<engine::RectTransform> root = NewRect("PhotoThumbnailListCell", {}, {0, 0}, {kCellSize, kCellSize});
    Ref<SceneObject> object = root->sceneObject();
    // The placeholder until the thumbnail arrives; it takes the pointer.
    Ref<engine::RawImage> image = GraphicAt<engine::RawImage>("Image", root, {0, 0}, {kCellSize, kCellSize}, Color(1, 1, 1, 0.29803923f));
    Ref<ARInteractiveItem> item = image->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::Text> duration =
        TextAt("Duration", image->transform(), {0, -55}, {140, 30}, 18, engine::TextAnchor::MiddleRight);
    // The lifted copy, drawn over the row while pointed at.
    Ref<engine::RawImage> icon = GraphicAt<engine::RawImage>("Icon", root, {0, 0}, {kCellSize, kCellSize}, Color(1, 1, 1, 1));
    // The copy lies over the picture; taking the pointer would end the hover that shows it.
    icon->SetRaycastTarget(false);
    // Child of the copy, so it shows and hides with it. At -55 and 30 high it fills -70 to -40,
    // inside the cell's lower edge at -75.
    Ref<engine::Text> durationHover =
        TextAt("DurationHover", icon->transform(), {0, -55}, {140, 30}, 18, engine::TextAnchor::MiddleRight);
    Ref<PhotoThumbnailListCellView> cell = object->AddComponent<PhotoThumbnailListCellView>();
    // The image's rect and the root are wired separately: LoadImage sizes the first after the
    // second.
    cell->m_Image = image;
    cell->m_ImageRectTrans = image->rectTransform();
    cell->m_RectTrans = root;
    cell->m_ARInterItem = item;
    cell->m_Icon = icon;
    cell->m_VideoDuration = duration;
    cell->m_VideoDurationHover = durationHover;
    return object;
}

// A row of the fixed-row mode: its cells side by side, 5 apart.
Ref<SceneObject> BuildRow() {
    Ref<engine::RectTransform> root = NewRect("PhotoThumbnailListRow", {}, {0, 0}, {910, kCellSize});
    Ref<engine::HorizontalLayoutGroup> layout = root->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(5);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The layout just places the cells; their own scaled sizes stand, since neither control nor
    // expansion is on.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return root->sceneObject();
}

}  // namespace

void PhotoThumbnailListTemplates::Register() {
    engine::Templates::Register(PhotoThumbnailListView::CELL_TEMPLATE, BuildCell);
    engine::Templates::Register(PhotoThumbnailListView::ROW_TEMPLATE, BuildRow);
}

void PhotoThumbnailListTemplates::BuildCanvas(const Ref<PhotoThumbnailListView>& view) {
    Ref<engine::RectTransform> root = NewWorldCanvas("Canvas", view->transform(), {kWidth, kHeight}, kCanvasUnit);
    const PanelBacking backing = AddPanelBacking(root, kWidth, kHeight);
    Ref<engine::Text> title = TextAt("Title", root, {0, 515}, {900, 50}, 30, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> time = TextAt("Time", root, {0, 465}, {900, 40}, 22, engine::TextAnchor::MiddleLeft);

    Ref<engine::RectTransform> viewport = NewRect("ScrollView", root, {-20, -50}, {kViewportWidth, kViewportHeight});
    Ref<engine::ScrollRect> scroll = ClippedScroll(viewport);
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {view->m_WidthRow, 0});
    Ref<JustifiedLayoutGroup> layout;
    if (PhotoThumbnailListView::m_IsJustified) {
        layout = content->sceneObject()->AddComponent<JustifiedLayoutGroup>();
        layout->interiorViewport = viewport;
        layout->exteriorViewport = viewport;
    } else {
        // One row per line of the loop.
        Ref<engine::GridLayoutGroup> grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
        // Rows follow each other at 155, being 150 high with a gap of 5, so ten rows take 1545.
        grid->SetCellSize({view->m_WidthRow, kCellSize});
        grid->SetSpacing({0, 5});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(1);
        scroll->SetViewport(viewport);
    }
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // The touch pad scrolls the rows while the laser is on them.
    TouchPadScroll(viewport, scroll, {kViewportWidth, kViewportHeight})->SetEnabled(false);

    Ref<engine::Image> track = GraphicAt<engine::Image>("Scrollbar", root, {470, -50}, {16, kViewportHeight}, Color(1, 1, 1, 0.1f));
    Ref<engine::Scrollbar> bar = track->sceneObject()->AddComponent<engine::Scrollbar>();
    Ref<engine::RectTransform> area = NewRect("SlidingArea", track->transform(), {0, 0}, {0, 0});
    Stretch(area);
    Ref<engine::Image> handle = GraphicAt<engine::Image>("Handle", area, {0, 0}, {0, 0}, Color(1, 1, 1, 0.6f));
    Stretch(handle->rectTransform());
    Ref<ARInteractiveItem> handleItem = handle->sceneObject()->AddComponent<ARInteractiveItem>();
    // One item serves both the handle's own view and the window, which watches it for a press of
    // the bar.
    handle->sceneObject()->AddComponent<PhotoThumbnailScrollbarView>()->m_InteractiveItem = handleItem;
    bar->SetHandleRect(handle->rectTransform());
    // Value 0 stands at the top, the position Init(0.0f) starts from.
    bar->SetDirection(engine::Scrollbar::Direction::TopToBottom);

    // Awake looks up the ScrollRect and the ScrollViewFocusReceiver on this object, so both have
    // to sit on the viewport.
    view->m_ScrollViewGo = viewport->sceneObject();
    view->m_TimeText = time;
    view->m_TitleText = title;
    view->m_BagImageObj = backing.background->sceneObject();
    view->m_SelectBoxUIRoot = backing.selectBox->sceneObject();
    view->m_ScrollBar = bar;
    // Empty in the fixed-row mode, which is why the view's methods test it first.
    view->m_LayoutGroup = layout;
    view->m_ScrollBarInteractive = handleItem;
}

}  // namespace dirudu::photo
