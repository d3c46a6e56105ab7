/*
 * Builds the scene objects of a recommended link's page in code and sets out the anchors its
 * scrolling view moves between. The builder only creates and places parts and hands them back; the
 * item that receives them fills in title, pictures and tag later. Just the link's picture is meant
 * to take the pointer, so the images and text laid over it are taken out of raycasts.
 */
#include "home/icons/links/RecommendLinkPageParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "ui/layout/TemplateRects.h"
#include "ui/pictures/Picture.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {

namespace {

// Partly transparent, so the picture still shows through behind the title.
const engine::Color kStrip(0.0f, 0.0f, 0.0f, 0.55f);
const engine::Color kText(0.95f, 0.96f, 1.0f, 1.0f);
const engine::Color kTag(0.35f, 0.85f, 0.55f, 1.0f);

}  // namespace

RecommendLinkPageParts BuildRecommendLinkPageParts(const engine::Ref<engine::RectTransform>& root, const RecommendLinkPageLook& look) {
    RecommendLinkPageParts parts;
    engine::Ref<engine::RectTransform> link = NewStretchedRect("Link", root);
    parts.linkImg = link->sceneObject()->AddComponent<engine::Image>();
    parts.linkImg->SetColor(engine::Color::white);
    // The picture fills the page even when its proportions differ, so it may be stretched.
    parts.linkImg->SetPreserveAspect(false);
    parts.linkBtn = link->sceneObject()->AddComponent<engine::Button>();

    engine::Ref<engine::RectTransform> strip = NewRect("TitleStrip", root);
    // Both anchors lie on the bottom edge, from the left corner to the right one. The zero width
    // in the size delta therefore means the root's full width, while the height is stripHeight
    // itself, measured upwards from the bottom pivot.
    strip->SetAnchorMin({0.0f, 0.0f});
    strip->SetAnchorMax({1.0f, 0.0f});
    strip->SetPivot({0.5f, 0.0f});
    strip->SetSizeDelta({0.0f, look.stripHeight});
    strip->SetAnchoredPosition({0.0f, 0.0f});
    engine::Ref<engine::Image> shade = strip->sceneObject()->AddComponent<engine::Image>();
    shade->SetColor(kStrip);
    // Were the strip a raycast target, clicks on the title would miss the button on the picture
    // below it.
    shade->SetRaycastTarget(false);
    engine::Ref<engine::RectTransform> title = NewStretchedRect("Title", strip);
    // The right offset is negative because it is measured from the right edge: in a strip 400 wide
    // with a margin of 10, the title runs from 10 to 390.
    title->SetOffsetMin({look.margin, 0.0f});
    title->SetOffsetMax({-look.margin, 0.0f});
    parts.titleTxt = title->sceneObject()->AddComponent<engine::Text>();
    parts.titleTxt->SetFontSize(look.titleFontSize);
    parts.titleTxt->SetColor(kText);
    parts.titleTxt->SetAlignment(engine::TextAnchor::MiddleLeft);
    parts.titleTxt->SetRaycastTarget(false);

    const engine::Vector2 mark(look.markSize, look.markSize);
    // Pinned to the upper left corner; y grows upwards, so the negative margin moves the icon down
    // into the page.
    engine::Ref<engine::RectTransform> icon = NewPinnedRect("SourceIcon", root, {0.0f, 1.0f}, {look.margin, -look.margin}, mark);
    parts.sourceIconImg = icon->sceneObject()->AddComponent<engine::Image>();
    parts.sourceIconImg->SetRaycastTarget(false);
    // RecommendLinkTextures::ShowSourceIcon activates it once a picture has come, so no blank
    // square shows before that.
    icon->sceneObject()->SetActive(false);

    engine::Ref<engine::RectTransform> tag = NewPinnedRect("OpenMRAppTag", root, {1.0f, 1.0f}, {-look.margin, -look.margin}, mark);
    engine::Ref<engine::Image> tagMark = tag->sceneObject()->AddComponent<engine::Image>();
    tagMark->SetColor(kTag);
    tagMark->SetRaycastTarget(false);
    Picture::Show(tagMark, "icon_mark_mr");
    parts.openMRAppTag = tag->sceneObject();
    // RecommendLinkItem::RefreshTag switches it on and off later.
    parts.openMRAppTag->SetActive(false);
    return parts;
}

void PlaceRecommendPageAnchors(InfiniteScrollPageView& view, const engine::Ref<engine::RectTransform>& pages,
                               const engine::Vector3& step) {
    // Pointers to the view's own fields, so the loop's assignment sets the view directly.
    engine::Ref<engine::Transform>* anchors[] = {&view.m_Anchor_0, &view.m_Anchor_1, &view.m_Anchor_2, &view.m_Anchor_3,
                                                 &view.m_Anchor_4};
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create("Anchor_" + std::to_string(i), pages);
        // The index less 2 centres the row: with a step of (100, 0, 0), the anchors stand at x =
        // -200, -100, 0, 100 and 200.
        anchor->transform()->SetLocalPosition(step * static_cast<float>(i - 2));
        *anchors[i] = anchor->transform();
    }
}

}  // namespace dirudu
