/*
 * Builds the icon group's scene objects in code and registers them under two names, which differ
 * in the title's colour. Build makes the entity as root, a world-space canvas below it, and in
 * that the panel with its background, title, grid cells and side areas. It then links the
 * components with each other, which the panel needs before its object becomes active. Sizes below
 * the canvas are in canvas units, which its scale turns into the root's units.
 */
#include "home/icons/groups/IconGroupTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupName.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using T = IconGroupTemplates;

// Both anchors get the same point, so the size is absolute and does not stretch with the parent.
// The position is that of the pivot, measured from the anchor point.
Ref<engine::RectTransform> Rect(const std::string& name, const Ref<engine::Transform>& parent, Vector2 anchor,
                                Vector2 pivot, Vector2 position, Vector2 size) {
    Ref<engine::RectTransform> rect = SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Ref<IconGroupSideArea> SideArea(const char* name, const Ref<engine::Transform>& panel, AreaSideEnum side,
                                const Ref<IconGroupEntity>& entity, float height) {
    const bool right = side == AreaSideEnum::Right;
    // Anchored to the panel's side edge, so the area moves along when the panel widens. Its middle
    // lies half its width outside: at a width of 40 the right area sits at 20 and the left one at
    // -20.
    Ref<engine::RectTransform> rect = Rect(name, panel, {right ? 1.0f : 0.0f, 0.5f}, {0.5f, 0.5f},
                                           {right ? T::SIDE_AREA_WIDTH * 0.5f : -T::SIDE_AREA_WIDTH * 0.5f, 0.0f},
                                           {T::SIDE_AREA_WIDTH, height});
    // The collider matches the rect, since IconGroupSideArea::Init takes its base sizes from both
    // and SetAreaExpand resizes them together.
    rect->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize({T::SIDE_AREA_WIDTH, height, 10.0f});
    Ref<IconGroupSideArea> area = rect->sceneObject()->AddComponent<IconGroupSideArea>();
    // Init reads the side to decide whether to expand, so it has to be set before the area wakes;
    // the panel above it is still inactive at this point.
    area->areaSide = side;
    area->groupEntity = entity;
    return area;
}

Ref<SceneObject> Build(const char* name, const engine::Color& title) {
    const float gridHeight = T::CELL_HEIGHT * static_cast<float>(T::ROWS);
    // The title's strip lies above the grid and counts towards the panel's height, which is also
    // where UpdateBgImageSize starts from.
    const float panelHeight = gridHeight + T::TITLE_HEIGHT;
    Ref<SceneObject> root = SceneObject::Create(name);
    Ref<IconGroupEntity> entity = root->AddComponent<IconGroupEntity>();

    Ref<SceneObject> canvasObject = SceneObject::Create("Canvas", root->transform());
    Ref<engine::RectTransform> canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    // Wide enough for all columns, while the panel inside starts with the width of one cell.
    canvasRect->SetSizeDelta({T::CELL_WIDTH * T::COLUMNS, panelHeight});
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    canvasObject->AddComponent<CanvasRaycastTarget>();
    canvasRect->SetLocalScale(engine::Vector3::one * 0.001f);
    // The entity's middle is the group's: the right side area belongs to its width.
    canvasRect->SetLocalPosition({-T::SIDE_AREA_WIDTH * 0.0005f, 0.0f, 0.0f});

    Ref<engine::RectTransform> panelRect = Rect("IconGroupPanel", canvasRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                {T::CELL_WIDTH, panelHeight});
    Ref<SceneObject> panelObject = panelRect->sceneObject();
    // Made inactive so that the panel sets itself up once its parts are wired.
    panelObject->SetActive(false);

    Ref<engine::Image> background = Rect("Background", panelRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                         {T::CELL_WIDTH, panelHeight})
                                        ->sceneObject()
                                        ->AddComponent<engine::Image>();
    // The background spans the whole panel and must not catch the rays meant for the title.
    background->SetRaycastTarget(false);
    Picture::Show(background, "icon_group_panel");

    // Hangs from the middle of the panel's top edge and keeps its width of one cell less 10 when
    // the panel grows by columns.
    Ref<engine::RectTransform> titleRect = Rect("Title", panelRect, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0},
                                                {T::CELL_WIDTH - 10.0f, T::TITLE_HEIGHT});
    Ref<engine::Text> text = titleRect->sceneObject()->AddComponent<engine::Text>();
    // IconGroupName::Awake takes this as the normal size, so a hovered title is drawn at 23.
    text->SetFontSize(22);
    text->SetColor(title);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Has to sit on the title's own object, where ChangeLocalizationLanguageKey looks for it with
    // GetComponent.
    titleRect->sceneObject()->AddComponent<TextLocalizationTarget>();
    Ref<IconGroupName> groupName = titleRect->sceneObject()->AddComponent<IconGroupName>();
    groupName->m_Text = text;
    groupName->m_InteractiveItem = titleRect->sceneObject()->AddComponent<ARInteractiveItem>();

    Ref<engine::RectTransform> gridRect = Rect("Grid", panelRect, {0.0f, 1.0f}, {0.0f, 1.0f}, {0, -T::TITLE_HEIGHT},
                                               {T::CELL_WIDTH, gridHeight});
    Ref<engine::GridLayoutGroup> grid = gridRect->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({T::CELL_WIDTH, T::CELL_HEIGHT});
    // Cells fill a column downwards before the next one starts, which lets the group grow by whole
    // columns. With 3 rows, cell 4 is the second cell of the second column.
    grid->SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(T::ROWS);
    Ref<IconGroupVerticalLayout> layout = gridRect->sceneObject()->AddComponent<IconGroupVerticalLayout>();
    layout->m_GridLayoutGroup = grid;
    // The cells for all columns are made here, so their number is the group's capacity in IsFull.
    // The order in which they are pushed becomes their gridIndex in IconGroupPanel::Init.
    for (int i = 0; i < T::ROWS * T::COLUMNS; ++i) {
        Ref<engine::RectTransform> cell = Rect("Cell" + std::to_string(i), gridRect, {0.0f, 1.0f}, {0.5f, 0.5f}, {0, 0},
                                               {T::CELL_WIDTH, T::CELL_HEIGHT});
        // Behind the cell's icon, which takes the laser first; a carried icon turns the icons'
        // colliders off, so the drag ray then reaches the cells.
        Ref<engine::BoxCollider> cellCollider = cell->sceneObject()->AddComponent<engine::BoxCollider>();
        cellCollider->SetSize({T::CELL_WIDTH, T::CELL_HEIGHT, 10.0f});
        cellCollider->SetCenter({0.0f, 0.0f, 10.0f});
        layout->m_IconGrids.push_back(cell->sceneObject()->AddComponent<IconGrid>());
    }

    Ref<IconGroupPanel> panel = panelObject->AddComponent<IconGroupPanel>();
    panel->m_GroupEntity = entity;
    panel->m_IconGroupVerticalLayout = layout;
    panel->m_IconGroupSideArea_Right = SideArea("SideArea_Right", panelRect, AreaSideEnum::Right, entity, gridHeight);
    panel->m_IconGroupSideArea_Left = SideArea("SideArea_Left", panelRect, AreaSideEnum::Left, entity, gridHeight);
    panel->m_GroupTitleInputField = groupName;
    panel->m_BgImage = background;
    // The entity and the panel refer to each other: the panel reads its place in the page from the
    // entity.
    entity->iconGroupPanel = panel;
    // Has to come last. Init runs once and skips parts that are null, so one wired after this
    // would stay unbound.
    panelObject->SetActive(true);
    return root;
}

}  // namespace

void IconGroupTemplates::Register() {
    // The name serves both as the registered key and as the root object's name, and each call of
    // the function builds a separate group.
    engine::Templates::Register(ENTITY, [] { return Build(ENTITY, engine::Color(0.6f, 0.85f, 1.0f, 1.0f)); });
    engine::Templates::Register(ENTITY_COMMON, [] { return Build(ENTITY_COMMON, engine::Color(1, 1, 1, 1)); });
}

}  // namespace dirudu
