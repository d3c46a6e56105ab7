/*
 * Builds the panel's scene objects in code and registers each builder under a template path. The
 * templates refer to one another by path and not by pointer: the group entity names the page for
 * its page view, the link page for its display view and the item for its child list. The copies
 * are therefore made later, from those paths, when pages and child links are filled. Sizes are in
 * canvas units, and the group's canvas alone scales them down to metres.
 */
#include "home/icons/links/RecommendLinksTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "framework/net/RecommendLinkNetworkStateTip.h"
#include "home/icons/links/RecommendChildLinkItem.h"
#include "home/icons/links/RecommendChildLinksView.h"
#include "home/icons/links/RecommendLinkItem.h"
#include "home/icons/links/RecommendLinkPageParts.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "home/icons/links/RecommendLinksGroupEntity.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/layout/TemplateRects.h"
#include "ui/pictures/Picture.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/paging/InfiniteScrollPageViewFocusReceiver.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using T = RecommendLinksTemplates;

const Color kText(0.95f, 0.96f, 1.0f, 1.0f);
// Serves the link page, the title's side insets and the gap between the display and the child
// list, so a change moves all three.
constexpr float kMargin = 8.0f;
constexpr float kMarkSize = 40.0f;

// A focus area over a rectangle whose pivot is its middle.
Ref<FocusTrigger> FocusArea(const Ref<engine::RectTransform>& rect, Vector2 size, Vector2 centre) {
    // The centre is given in the rectangle's own units from its pivot, so a rectangle hung by
    // another point must pass an offset. The box reaches from 5 to 15 in depth.
    Ref<engine::BoxCollider> box = rect->sceneObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(size.x, size.y, 10.0f));
    box->SetCenter(Vector3(centre.x, centre.y, 10.0f));
    return rect->sceneObject()->AddComponent<FocusTrigger>();
}

// A bare rectangle, since the page view needs no more than a parent for each page.
// RecommendLinksDisplayView later puts a copy of the link page under it.
Ref<SceneObject> BuildPage() { return NewStretchedRect("RecommendLinksPage", nullptr)->sceneObject(); }

// One link.
Ref<SceneObject> BuildLinkPage() {
    Ref<engine::RectTransform> root = NewStretchedRect("RecommendLinkItem", nullptr);
    // The component comes first because the builder below takes it by reference along with the
    // root.
    Ref<RecommendLinkItem> item = root->sceneObject()->AddComponent<RecommendLinkItem>();
    BuildRecommendLinkPage(*item, root, RecommendLinkPageLook{kMargin, 44.0f, 22, 36.0f});
    return root->sceneObject();
}

// A secondary link: a plate with its title that grows a little while pointed at.
Ref<SceneObject> BuildChildLinkItem() {
    Ref<engine::RectTransform> root = NewRect("RecommendChildLinkItem", nullptr);
    // The 4 units taken off the height return as the column's spacing in ChildLinks. Each item is
    // 30 high, so three items and two gaps take 98 of the list's 102 units.
    root->SetSizeDelta({T::DISPLAY_WIDTH, T::CHILD_ITEM_HEIGHT - 4.0f});
    Ref<RecommendChildLinkItem> item = root->sceneObject()->AddComponent<RecommendChildLinkItem>();
    Ref<engine::Image> plate = root->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(plate, "button_panel");
    Ref<engine::BoxCollider> box = root->sceneObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(T::DISPLAY_WIDTH, T::CHILD_ITEM_HEIGHT - 4.0f, 10.0f));
    // This box reaches from -7 to 3 in depth, clear of the list's focus area at 5 to 15, so the
    // two do not overlap while the item lies flat in the list.
    box->SetCenter(Vector3(0.0f, 0.0f, -2.0f));
    item->linkBtn = root->sceneObject()->AddComponent<MXTweenButton>();
    Ref<engine::RectTransform> title = NewStretchedRect("Title", root);
    // Insets of 8 on both sides leave 440 - 16 = 424 units for the text.
    title->SetOffsetMin({kMargin, 0.0f});
    title->SetOffsetMax({-kMargin, 0.0f});
    item->titleTMPTxt = title->sceneObject()->AddComponent<engine::Text>();
    item->titleTMPTxt->SetFontSize(18);
    item->titleTMPTxt->SetColor(kText);
    item->titleTMPTxt->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The text takes no pointer hits of its own and leaves them to the plate behind it.
    item->titleTMPTxt->SetRaycastTarget(false);
    return root->sceneObject();
}

Ref<RecommendLinkNetworkStateTip> NetworkTip(const Ref<engine::RectTransform>& display) {
    // Pinned to the middle of the display as a square of 40 units; both marks stretch to fill it.
    Ref<engine::RectTransform> tipRect = NewPinnedRect("NetworkStateTip", display, {0.5f, 0.5f}, {0.0f, 0.0f}, {kMarkSize, kMarkSize});
    Ref<RecommendLinkNetworkStateTip> tip = tipRect->sceneObject()->AddComponent<RecommendLinkNetworkStateTip>();
    Ref<engine::RectTransform> off = NewStretchedRect("NotConnected", tipRect);
    Picture::Show(off->sceneObject()->AddComponent<engine::Image>(), "wifi_0");
    Ref<engine::RectTransform> connecting = NewStretchedRect("Connecting", tipRect);
    Picture::Show(connecting->sceneObject()->AddComponent<engine::Image>(), "refresh");
    tip->notConnectedMark = off->sceneObject();
    tip->connectingMark = connecting->sceneObject();
    // Both marks start hidden, so none shows before the tip is given a state. The display view
    // does that when it starts the network check. The connected state gets no mark here.
    off->sceneObject()->SetActive(false);
    connecting->sceneObject()->SetActive(false);
    return tip;
}

// The child links hang under the display; the list's own focus area covers all its items.
Ref<RecommendChildLinksView> ChildLinks(const Ref<engine::RectTransform>& canvas) {
    // Three items of 34 units make 102. The count is the one the display view passes to the list's
    // Init, so the two stay in step.
    const float height = T::CHILD_ITEM_HEIGHT * static_cast<float>(RecommendLinksDisplayView::CHILD_LINK_COUNT);
    Ref<engine::RectTransform> viewRect =
        NewPinnedRect("ChildLinksView", canvas, {0.5f, 0.5f}, {0.0f, -T::DISPLAY_HEIGHT * 0.5f - kMargin}, {T::DISPLAY_WIDTH, height});
    // With the pivot on the top edge, the position above places that edge: -330 / 2 - 8 = -173.
    // The list then reaches down to -275, and a greater height would grow downwards without
    // touching the display.
    viewRect->SetPivot({0.5f, 1.0f});
    Ref<RecommendChildLinksView> view = viewRect->sceneObject()->AddComponent<RecommendChildLinksView>();
    view->viewCanvasGroup = viewRect->sceneObject()->AddComponent<engine::CanvasGroup>();
    // The pivot is at the top, so the box is moved down by half the height, 51 units, to cover the
    // list.
    view->focusTrigger = FocusArea(viewRect, {T::DISPLAY_WIDTH, height}, {0.0f, -height * 0.5f});
    Ref<engine::RectTransform> root = NewStretchedRect("Root", viewRect);
    view->root = root->sceneObject();
    view->rootCanvasGroup = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<engine::VerticalLayoutGroup> column = root->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(4.0f);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column places the items but neither stretches nor resizes them, so they keep the size
    // set in BuildChildLinkItem.
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    view->childLinkItemPrefab = T::CHILD_LINK_ITEM;
    return view;
}

Ref<SceneObject> BuildGroupEntity() {
    Ref<SceneObject> root = SceneObject::Create(T::GROUP_ENTITY_COMMON);
    Ref<RecommendLinksGroupEntity> entity = root->AddComponent<RecommendLinksGroupEntity>();

    Ref<SceneObject> canvasObject = SceneObject::Create("Canvas", root->transform());
    Ref<engine::RectTransform> canvas = canvasObject->AddComponent<engine::RectTransform>();
    canvas->SetSizeDelta({T::DISPLAY_WIDTH, T::DISPLAY_HEIGHT});
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    canvasObject->AddComponent<CanvasRaycastTarget>();
    // One unit becomes a millimetre, so the display is 0.44 m wide. RecommendLinksGroupEntity
    // divides by the same thousand, and the two must change together.
    canvas->SetLocalScale(Vector3::one * 0.001f);

    // The display: the pages slide sideways through its mask.
    Ref<engine::RectTransform> display =
        NewPinnedRect("RecommendLinksDisplayView", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {T::DISPLAY_WIDTH, T::DISPLAY_HEIGHT});
    Picture::Show(display->sceneObject()->AddComponent<engine::Image>(), "icon_group_panel");
    // Clips what lies under the display, so a page that has slid past the edge is not drawn over
    // its neighbours.
    display->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<FocusTrigger> focus = FocusArea(display, {T::DISPLAY_WIDTH, T::DISPLAY_HEIGHT}, {0.0f, 0.0f});

    // The pages must be children of the display for its mask to clip them.
    Ref<engine::RectTransform> pages = NewStretchedRect("Pages", display);
    Ref<InfiniteScrollPageView> pageView = display->sceneObject()->AddComponent<InfiniteScrollPageView>();
    pageView->scrollDirection = InfiniteScrollPageView::ScrollDirection::Horizontal;
    pageView->pagesContainter = pages;
    pageView->pagePrefab = T::PAGE;
    PlaceRecommendPageAnchors(*pageView, pages, Vector3(T::DISPLAY_WIDTH * 0.5f, 0.0f, 0.0f));
    Ref<InfiniteScrollPageViewFocusReceiver> receiver = display->sceneObject()->AddComponent<InfiniteScrollPageViewFocusReceiver>();
    receiver->m_ScrollPageView = pageView;
    // The receiver and the display view share one focus trigger, so both react to the same area.
    receiver->m_FocusTrigger = focus;

    // The view tests these references before using them, so one left unset here shows up as a
    // missing part of the panel and not as an error.
    Ref<RecommendLinksDisplayView> view = display->sceneObject()->AddComponent<RecommendLinksDisplayView>();
    view->scrollPageView = pageView;
    view->recommendLinkPagePrefab = T::LINK_PAGE;
    view->focusTrigger = focus;
    view->networkStateTip = NetworkTip(display);
    // The child list goes on the canvas and not under the display: it hangs below the display's
    // edge, where the mask would cut it off.
    view->childLinksView = ChildLinks(canvas);
    entity->recommendLinksDisplayView = view;
    return root;
}

}  // namespace

// The group entity's template quotes the other three paths, so they must be registered before its
// pages are filled. CreatePages leaves a page empty when the link page's path is unknown.
void RecommendLinksTemplates::Register() {
    engine::Templates::Register(PAGE, BuildPage);
    engine::Templates::Register(LINK_PAGE, BuildLinkPage);
    engine::Templates::Register(CHILD_LINK_ITEM, BuildChildLinkItem);
    engine::Templates::Register(GROUP_ENTITY_COMMON, BuildGroupEntity);
}

}  // namespace dirudu
