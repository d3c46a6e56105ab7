#include "apps/photos/photo/PhotoThumbnailListTemplates.h"

#include <string>

#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "apps/photos/photo/PhotoThumbnailListCellView.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/photo/PhotoViewHover.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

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
constexpr float kViewportWidth = 930.0f;
constexpr float kViewportHeight = 960.0f;
constexpr float kCellSize = 150.0f;

using engine::NewRect;

template <class G>
Ref<G> GraphicAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, const Color& colour) {
    Ref<G> graphic = NewRect(name, parent, position, size)->sceneObject()->template AddComponent<G>();
    graphic->SetColor(colour);
    return graphic;
}

Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                         engine::TextAnchor alignment) {
    Ref<engine::Text> text = GraphicAt<engine::Text>(name, parent, position, size, Color(1, 1, 1, 1));
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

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
    icon->SetRaycastTarget(false);
    Ref<engine::Text> durationHover =
        TextAt("DurationHover", icon->transform(), {0, -55}, {140, 30}, 18, engine::TextAnchor::MiddleRight);
    Ref<PhotoThumbnailListCellView> cell = object->AddComponent<PhotoThumbnailListCellView>();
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
    Ref<engine::RectTransform> root = NewRect("Canvas", view->transform(), {0, 0}, {kWidth, kHeight});
    root->SetLocalScale(Vector3::one * kCanvasUnit);
    Ref<SceneObject> canvas = root->sceneObject();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();

    Ref<engine::Image> select = GraphicAt<engine::Image>("SelectBox", root, {0, 0}, {kWidth + 12, kHeight + 12}, Color(1, 1, 1, 0.25f));
    select->SetRaycastTarget(false);
    select->sceneObject()->SetActive(false);
    Ref<engine::Image> background = GraphicAt<engine::Image>("Bg", root, {0, 0}, {kWidth, kHeight}, Color(0.08f, 0.08f, 0.1f, 0.85f));
    background->SetRaycastTarget(false);
    Ref<engine::Text> title = TextAt("Title", root, {0, 515}, {900, 50}, 30, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> time = TextAt("Time", root, {0, 465}, {900, 40}, 22, engine::TextAnchor::MiddleLeft);

    Ref<engine::RectTransform> viewport = NewRect("ScrollView", root, {-20, -50}, {kViewportWidth, kViewportHeight});
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {view->m_WidthRow, 0});
    Ref<JustifiedLayoutGroup> layout;
    if (PhotoThumbnailListView::m_IsJustified) {
        layout = content->sceneObject()->AddComponent<JustifiedLayoutGroup>();
        layout->interiorViewport = viewport;
        layout->exteriorViewport = viewport;
    } else {
        // One row per line of the loop.
        Ref<engine::GridLayoutGroup> grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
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
    Ref<SceneObject> focus = SceneObject::Create("Focus", viewport);
    focus->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kViewportWidth, kViewportHeight, 10.0f));
    Ref<ScrollViewFocusReceiver> receiver = viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
    receiver->SetEnabled(false);

    Ref<engine::Image> track = GraphicAt<engine::Image>("Scrollbar", root, {470, -50}, {16, kViewportHeight}, Color(1, 1, 1, 0.1f));
    Ref<engine::Scrollbar> bar = track->sceneObject()->AddComponent<engine::Scrollbar>();
    Ref<engine::RectTransform> area = NewRect("SlidingArea", track->transform(), {0, 0}, {0, 0});
    Stretch(area);
    Ref<engine::Image> handle = GraphicAt<engine::Image>("Handle", area, {0, 0}, {0, 0}, Color(1, 1, 1, 0.6f));
    Stretch(handle->rectTransform());
    Ref<ARInteractiveItem> handleItem = handle->sceneObject()->AddComponent<ARInteractiveItem>();
    handle->sceneObject()->AddComponent<PhotoThumbnailScrollbarView>()->m_InteractiveItem = handleItem;
    bar->SetHandleRect(handle->rectTransform());
    bar->SetDirection(engine::Scrollbar::Direction::TopToBottom);

    view->m_ScrollViewGo = viewport->sceneObject();
    view->m_TimeText = time;
    view->m_TitleText = title;
    view->m_BagImageObj = background->sceneObject();
    view->m_SelectBoxUIRoot = select->sceneObject();
    view->m_ScrollBar = bar;
    view->m_LayoutGroup = layout;
    view->m_ScrollBarInteractive = handleItem;
}

}  // namespace dirudu::photo
