/*
 * Registers the builders from which the recommendation frames are made: an empty page, a filled
 * link page and one frame for each block size listed in Register. BuildFrame works from the
 * outside in: a system panel holds a root anchor, the anchor holds a canvas face, and the face
 * holds a masked display with its page view. The parts refer to the page templates by path, so a
 * path constant has to name the same template in Register and in BuildFrame. Inside BuildFrame the
 * page view and the focus trigger are created before the components that are wired to them.
 */
#include "home/frame/recommend/RecommendFrameTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/recommend/FrameRecommendDisplayView.h"
#include "home/frame/recommend/FrameRecommendLinkItem.h"
#include "home/frame/recommend/FrameViewRecommend.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/icons/links/RecommendLinkPageParts.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/layout/TemplateRects.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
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
using engine::Vector2Int;
using engine::Vector3;

// Room kept below the pages for the frame's own title.
constexpr float kTitleRoom = 44.0f;
// In canvas pixels, so 6 mm at CANVAS_SCALE. It is taken off both sides and the top of the
// display, and is also handed to the look of the link page.
constexpr float kMargin = 6.0f;

// Holds no content of its own; the page view gets this as its page, while the content of a link
// comes from LINK_PAGE.
Ref<SceneObject> BuildPage() { return NewStretchedRect("RecommendPage", nullptr)->sceneObject(); }

// One link, its title keyed for the texts of every language.
Ref<SceneObject> BuildLinkPage() {
    Ref<engine::RectTransform> root = NewStretchedRect("RecommendLinkItem", nullptr);
    Ref<FrameRecommendLinkItem> item = root->sceneObject()->AddComponent<FrameRecommendLinkItem>();
    // Must run before the localization target is added, because that step goes through
    // item->titleTxt, which has to be set by then.
    BuildRecommendLinkPage(*item, root, RecommendLinkPageLook{kMargin, 26.0f, 13, 22.0f});
    item->titleLocalization = item->titleTxt->sceneObject()->AddComponent<TMPUGUILocalizationTarget>();
    return root->sceneObject();
}

Ref<SceneObject> BuildFrame(const Vector2Int& size) {
    const std::string path = FrameViewFactory::RecommendPath(size);
    // Cuts the directory and the one separator after it from the path, leaving the bare object
    // name. The path must therefore begin with FrameViewResDir; substr throws if it is shorter
    // than the cut.
    const std::string name = path.substr(std::string(FrameViewFactory::FrameViewResDir).size() + 1);
    return FrameViewTemplates::BuildPanel(name, size, [size](const Ref<SceneObject>& root) {
        const float width = FrameViewTemplates::BlockExtent(size.x);
        const float height = FrameViewTemplates::BlockExtent(size.y);
        Ref<FrameViewRecommend> view = root->AddComponent<FrameViewRecommend>();
        view->m_RootAnchor = SceneObject::Create("RootAnchor", root->transform())->transform();

        // The face, a canvas of millimetre pixels that the laser reaches.
        Ref<SceneObject> face = SceneObject::Create("Face", view->m_RootAnchor);
        Ref<engine::RectTransform> faceRect = face->AddComponent<engine::RectTransform>();
        // Metres to canvas pixels: a panel 0.3 m wide and 0.2 m high gives 300 x 200 pixels. Text
        // and margins can then be laid out in whole numbers.
        const Vector2 pixels(width / RecommendFrameTemplates::CANVAS_SCALE, height / RecommendFrameTemplates::CANVAS_SCALE);
        faceRect->SetSizeDelta(pixels);
        face->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        face->AddComponent<engine::GraphicRaycaster>();
        face->AddComponent<CanvasRaycastTarget>();
        // In front of the frame's collider, so that the laser meets the pages first.
        face->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -(FrameViewTemplates::COLLIDER_DEPTH * 0.5f + 0.002f)));
        // Undoes the division above, so the 300 pixel face is 0.3 m wide again and covers the
        // panel exactly.
        face->transform()->SetLocalScale(Vector3::one * RecommendFrameTemplates::CANVAS_SCALE);

        // The display above the title: the pages slide vertically through its mask.
        const Vector2 area(pixels.x - 2.0f * kMargin, pixels.y - kTitleRoom - kMargin);
        // Hangs from the middle of the face's top edge, one margin down. On a 300 x 200 face the
        // area is 288 x 150: it runs from 6 to 156 pixels below the top and leaves 44 for the
        // title.
        Ref<engine::RectTransform> display = NewPinnedRect("Display", faceRect, {0.5f, 1.0f}, {0.0f, -kMargin}, area);
        display->sceneObject()->AddComponent<engine::RectMask2D>();
        Ref<engine::BoxCollider> focusBox = display->sceneObject()->AddComponent<engine::BoxCollider>();
        focusBox->SetSize(Vector3(area.x, area.y, 10.0f));
        // The display's origin lies on its top edge, so the box is moved down by half its height.
        // With a height of 150 the centre is at -75 and the box covers 0 to -150, the same area as
        // the pages.
        focusBox->SetCenter(Vector3(0.0f, -area.y * 0.5f, 0.0f));
        // One trigger serves both the scroll receiver and the display view, so the two follow the
        // same focus.
        Ref<FocusTrigger> focus = display->sceneObject()->AddComponent<FocusTrigger>();

        Ref<engine::RectTransform> pages = NewStretchedRect("Pages", display);
        Ref<InfiniteScrollPageView> pageView = display->sceneObject()->AddComponent<InfiniteScrollPageView>();
        pageView->scrollDirection = InfiniteScrollPageView::ScrollDirection::Vertical;
        pageView->pagesContainter = pages;
        // A template path, not an object: it works only while Register supplies a builder under
        // the same constant.
        pageView->pagePrefab = RecommendFrameTemplates::PAGE;
        PlaceRecommendPageAnchors(*pageView, pages, Vector3(0.0f, area.y * 0.5f, 0.0f));
        Ref<InfiniteScrollPageViewFocusReceiver> receiver =
            display->sceneObject()->AddComponent<InfiniteScrollPageViewFocusReceiver>();
        receiver->m_ScrollPageView = pageView;
        receiver->m_FocusTrigger = focus;

        Ref<FrameRecommendDisplayView> shown = display->sceneObject()->AddComponent<FrameRecommendDisplayView>();
        shown->scrollPageView = pageView;
        shown->recommendLinkPagePrefab = RecommendFrameTemplates::LINK_PAGE;
        shown->focusTrigger = focus;
        view->m_FrameRecommendDisplayView = shown;

        // The model stands out of the frame's upper right corner, towards the wearer.
        Ref<SceneObject> model = SceneObject::Create("Root3DModel", view->m_RootAnchor);
        // Offsets are shares of the panel, so the model keeps its relative place at each block
        // size: 0.3 x 0.2 m gives (0.105, 0.04). The depth is fixed, on the same negative side as
        // the face.
        model->transform()->SetLocalPosition(Vector3(width * 0.35f, height * 0.2f, -0.06f));
        model->transform()->SetLocalScale(Vector3::one * 0.2f);
        view->m_Root3DModel = model->transform();
        return Ref<FrameViewSystem>(view);
    });
}

}  // namespace

// The key comes from the same RecommendPath call that BuildFrame uses for the object's name, so
// the two agree. Each builder holds its own copy of the size, since the loop variable is gone when
// the builder runs. A further block size needs an entry in this list.
void RecommendFrameTemplates::Register() {
    engine::Templates::Register(PAGE, BuildPage);
    engine::Templates::Register(LINK_PAGE, BuildLinkPage);
    for (const Vector2Int& size : {Vector2Int(1, 1), Vector2Int(2, 1), Vector2Int(2, 2)})
        engine::Templates::Register(FrameViewFactory::RecommendPath(size), [size] { return BuildFrame(size); });
}

}  // namespace dirudu
