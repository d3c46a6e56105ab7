/*
 * Builds the object trees of the icon pages in code and registers each builder under its template
 * name. The page view is the largest: its view object stays inactive while masks, anchors, dot bar
 * and side areas are made and wired, and wakes at the end. Everything on the page cylinder is
 * placed through one helper by angle and radius. The placing of masks and arrows is shared by the
 * builder and by the later change of page width, so both give the same layout.
 */
#include "home/icons/pages/PageTemplates.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageSideArea.h"
#include "home/icons/pages/ScrolleViewController.h"
#include "home/icons/pages/TestGroupItem.h"
#include "ui/pictures/Picture.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Metres per canvas unit of the page dots: a dot of 30 units is 3 cm across, like the groups'
// canvases in thousandths of a metre.
constexpr float kDotUnit = 0.001f;
// In canvas units; gives both sides of a dot and the height of the row that holds them.
constexpr float kDotSize = 30.0f;
// How far under the cylinder axis' height the dots stand, metres: just under the icon groups,
// whose canvases (0.46 m high) are centred on it, above the wall's frames under the pages.
constexpr float kDotsUnderAxis = 0.27f;

Ref<engine::MeshRenderer> Quad(const std::string& name, const Ref<Transform>& parent, const engine::Color& colour) {
    Ref<SceneObject> quad = SceneObject::Create(name, parent);
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    Ref<engine::MeshRenderer> renderer = quad->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // The shader is chosen once, from the alpha passed in: 0.08 for a page background gives the
    // transparent one, 1 for a test block the opaque one. A later change of colour does not choose
    // again.
    renderer->material()->SetShader(engine::Shader::Find(colour.a < 1.0f ? "Unlit/Transparent" : "Unlit/Color"));
    renderer->material()->SetColor(colour);
    return renderer;
}

// A point on the page cylinder at an angle, facing out from the axis.
void OnCylinder(const Ref<Transform>& transform, float degrees, float radius, float height = 0.0f) {
    // Angles count from the parent's forward axis, positive to the right: with radius 20, 0
    // degrees gives (0, 0, 20) and 90 degrees gives (20, 0, 0). The parent's origin must therefore
    // lie on the cylinder's axis.
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, Vector3::up);
    transform->SetLocalPosition(turn * Vector3(0.0f, 0.0f, radius) + Vector3(0.0f, height, 0.0f));
    transform->SetLocalRotation(turn);
}

// A white sprite with a two-pixel border, so that sliced drawing keeps its edge.
Ref<engine::Sprite> TurnPageSprite() {
    Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Pixels 0, 1, 6 and 7 form the edge, leaving a fainter 4 by 4 middle. The width of
            // two has to match the border given to the sprite below, or slicing would stretch part
            // of the edge.
            const bool edge = x < 2 || x > 5 || y < 2 || y > 5;
            texture->SetPixel(x, y, edge ? engine::Color(1, 1, 1, 0.9f) : engine::Color(1, 1, 1, 0.35f));
        }
    texture->Apply();
    // Eight pixels to the unit make the sprite one unit wide and each border 0.25. At the arrow's
    // width of 0.6 the two borders take 0.5 and leave 0.1 for the middle.
    Ref<engine::Sprite> sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f), 8.0f,
                                                        engine::Vector4(2, 2, 2, 2));
    if (sprite) sprite->SetName(PageTemplates::TURN_PAGE_SPRITE);
    return sprite;
}

void BuildSideArea(const Ref<Transform>& parent, AreaSideEnum side, const PageScrolleView& view) {
    const bool right = side == AreaSideEnum::Right;
    // PlacePageEdges finds the areas by these exact names and passes over one it can't find, so a
    // name changed here alone leaves that area unplaced at the root's origin.
    Ref<SceneObject> object = SceneObject::Create(right ? "PageSideArea_Right" : "PageSideArea_Left", parent);
    // Wired before it wakes, which takes the sprite's size and hides the area until edit mode.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>();
    // Sprite units are tenths of a metre.
    object->transform()->SetLocalScale(Vector3::one * 0.1f);
    // Local size under the 0.1 scale: 4 units are 0.4 m across, and a page height of 10 gives 60
    // units, or 6 m. The target is far larger than the arrow drawn in it, so the ray need not hit
    // the arrow itself.
    object->GetComponent<engine::BoxCollider>()->SetSize(Vector3(4.0f, view.pageHeight * 6.0f, 1.0f));
    Ref<SceneObject> arrow = SceneObject::Create("TurnPage", object->transform());
    Ref<engine::SpriteRenderer> sprite = arrow->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(TurnPageSprite());
    sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    // This becomes the arrow's resting size, 0.06 by 0.3 m once scaled.
    sprite->SetSize(engine::Vector2(0.6f, 3.0f));
    Ref<PageSideArea> area = object->AddComponent<PageSideArea>();
    area->areaSide = side;
    area->turnPageTF = arrow->transform();
    area->m_TurnPageSpriteRender = sprite;
    // The side, the arrow and the sprite must all be set by now: waking records the sprite size
    // and then switches the object off again.
    object->SetActive(true);
}

// The masks and the turn arrows stand just beyond the page's ends.
void PlacePageEdges(const SceneObject& root, const PageScrolleView& view) {
    // Half the angle a page spans. With an angleSpace of 15, the arrows stand 3.75 degrees and the
    // masks 7.5 degrees beyond it, so an arrow is always nearer the page than the mask on its
    // side.
    const float half = PageItem::HalfAngle(view.pageWidth, view.radius);
    if (view.maskleft) OnCylinder(view.maskleft->transform(), -(half + view.angleSpace / 2.0f), view.radius);
    if (view.maskright) OnCylinder(view.maskright->transform(), half + view.angleSpace / 2.0f, view.radius);
    const float edge = half + view.angleSpace / 4.0f;
    if (Ref<Transform> left = root.transform()->Find("PageSideArea_Left")) OnCylinder(left, -edge, view.radius);
    if (Ref<Transform> right = root.transform()->Find("PageSideArea_Right")) OnCylinder(right, edge, view.radius);
}

Ref<SceneObject> BuildPage() {
    Ref<SceneObject> page = SceneObject::Create("PageItem");
    Ref<engine::MeshRenderer> background = Quad("BackGroundRegion", page->transform(), engine::Color(1, 1, 1, 0.08f));
    // One unit square like the quad it sits on, so scaling the background keeps the collider in
    // step with the picture.
    background->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.01f));
    // Starts hidden, its collider with it; the page keeps the reference through which it can be
    // shown.
    background->sceneObject()->SetActive(false);
    page->AddComponent<PageItem>()->m_BackGroundRegion = background->sceneObject();
    return page;
}

// Serves the marks in the row and the highlight alike, which keeps them the same size and picture;
// the highlight is then given full alpha instead of 0.6.
Ref<SceneObject> BuildPageDot() {
    Ref<SceneObject> dot = SceneObject::Create("PageDot");
    dot->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(kDotSize, kDotSize));
    Ref<engine::Image> image = dot->AddComponent<engine::Image>();
    Picture::Show(image, "page_dot");
    image->SetColor(engine::Color(1, 1, 1, 0.6f));
    return dot;
}

Ref<SceneObject> BuildPageView() {
    Ref<SceneObject> root = SceneObject::Create("IconPages");
    Ref<SceneObject> object = SceneObject::Create("PageScrolleView", root->transform());
    // Keeps the view and its controller from waking until the references below are filled in.
    object->SetActive(false);
    Ref<PageScrolleView> view = object->AddComponent<PageScrolleView>();
    // Within arm's reach: the page area must lie inside the page trigger's 10 m ray.
    view->radius = PageTemplates::VIEW_RADIUS;
    view->pageWidth = PageTemplates::VIEW_PAGE_WIDTH;
    view->pageHeight = PageTemplates::VIEW_PAGE_HEIGHT;
    object->AddComponent<ScrolleViewController>()->scrolleView = view;

    for (const bool left : {true, false}) {
        Ref<engine::MeshRenderer> mask = Quad(left ? "MaskLeft" : "MaskRight", root->transform(), engine::Color(0, 0, 0, 0.5f));
        // A fifth of the radius wide, so a radius of 20 gives a mask 4 m across. The height
        // follows the page.
        mask->transform()->SetLocalScale(Vector3(view->radius * 0.2f, view->pageHeight, 1.0f));
        mask->sceneObject()->SetActive(false);
        (left ? view->maskleft : view->maskright) = mask->sceneObject();
    }
    // The three anchors are left at the root's origin here; only the references are handed to the
    // view.
    view->m_RightCornerAnchor = SceneObject::Create("RightCornerAnchor", root->transform())->transform();
    view->m_RightCenterAnchor = SceneObject::Create("RightCenterAnchor", root->transform())->transform();
    view->m_LeftCenterAnchor = SceneObject::Create("LeftCenterAnchor", root->transform())->transform();

    Ref<SceneObject> bar = SceneObject::Create("PageViewBar", root->transform());
    bar->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // At angle 0 the bar is centred in front, under the current page.
    OnCylinder(bar->transform(), 0.0f, view->radius, -kDotsUnderAxis);
    bar->transform()->SetLocalScale(Vector3::one * kDotUnit);
    Ref<SceneObject> marks = SceneObject::Create("PageMarks", bar->transform());
    // Wider than any row of dots: a row is centred only within its container, never beyond it.
    marks->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, kDotSize));
    // Round dots of their own size in a row centred under the pages, not stretched to its height.
    Ref<engine::HorizontalLayoutGroup> row = marks->AddComponent<engine::HorizontalLayoutGroup>();
    // Dots of 30 with gaps of 20 take 50n - 20 units, so 20 dots need 980 and still fit the 1000
    // of the container. Changing the dot size or the gap changes that limit.
    row->SetSpacing(20.0f);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    Ref<SceneObject> highlight = BuildPageDot();
    highlight->SetName("PageHighLight");
    highlight->GetComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 1));
    // A child of the bar and not of the row, or the layout group would line it up as one more dot.
    // Passing false keeps its local values, so it takes on the bar's scale and comes out 3 cm wide
    // like the others.
    highlight->transform()->SetParent(bar->transform(), false);
    Ref<MXPageViewBar> dots = bar->AddComponent<MXPageViewBar>();
    dots->pageMarkContainer = marks->transform();
    dots->pageHighLightedMark = highlight->transform();
    // The same name that Register ties to BuildPageDot, so it has to be registered before the bar
    // can make marks from it.
    dots->pageMarkTemplate = PageTemplates::PAGE_DOT;
    bar->SetActive(false);
    view->PageViewBar = dots;

    // Both areas hang directly under the root, where PlacePageEdges looks for them.
    BuildSideArea(root->transform(), AreaSideEnum::Left, *view);
    BuildSideArea(root->transform(), AreaSideEnum::Right, *view);
    // Needs the masks and both areas in place, since it skips whichever is absent.
    PlacePageEdges(*root, *view);
    // Last step: the view can wake with its bar, masks and anchors already set.
    object->SetActive(true);
    return root;
}

Ref<SceneObject> BuildTestGroupItem() {
    Ref<SceneObject> block = SceneObject::Create("TestGroupItem");
    Ref<engine::MeshRenderer> image = Quad("Image", block->transform(), engine::Color(1, 1, 1, 1));
    // The quad faces the axis: a group's forward points outward.
    image->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(180.0f, Vector3::up));
    block->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.1f));
    Ref<SceneObject> text = SceneObject::Create("FlagText", block->transform());
    // Set off towards the axis, well clear of the box, whose front face is only 0.05 from the
    // centre. The half turn below makes the text face the same way as the image.
    text->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.6f));
    text->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(180.0f, Vector3::up));
    Ref<engine::TextMesh> flag = text->AddComponent<engine::TextMesh>();
    flag->SetCharacterSize(0.02f);
    flag->SetAnchor(engine::TextAnchor::MiddleCenter);
    Ref<TestGroupItem> item = block->AddComponent<TestGroupItem>();
    item->flagTxt = flag;
    item->image = image;
    return block;
}

}  // namespace

void PageTemplates::SetPageWidth(const Ref<SceneObject>& pageView, float width) {
    if (!pageView) return;
    // The flag includes inactive objects, so the width can be set while the view is switched off.
    // A null object or one without a view is left as it is.
    Ref<PageScrolleView> view = pageView->GetComponentInChildren<PageScrolleView>(true);
    if (!view) return;
    // Must be stored before the edges are placed, as their angles are worked out from it.
    view->pageWidth = width;
    PlacePageEdges(*pageView, *view);
    // The masks and arrows move at once, but the pages wait for the view's next re-arrangement;
    // several widths set in one frame cost only one.
    view->SetDirty();
}

// Has to run before any of these names is asked for. The page view depends on the dot's entry as
// well as its own, because its bar refers to the dots by name.
void PageTemplates::Register() {
    engine::Templates::Register(PAGE_ITEM, BuildPage);
    engine::Templates::Register(PAGE_DOT, BuildPageDot);
    engine::Templates::Register(PAGE_VIEW, BuildPageView);
    engine::Templates::Register(TEST_GROUP_ITEM, BuildTestGroupItem);
}

}  // namespace dirudu
