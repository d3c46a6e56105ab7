/*
 * Runs a scrollable picture list and builds the sample scene around it. Begin queries the gallery
 * and hands the images to the layout through an adapter; the layout then calls back as rows come
 * into and leave view, and CreateItem and RecycleItem move item views between the rows and m_Pool.
 * Each item view loads its own thumbnail in a coroutine through one shared loader. Scrolling runs
 * both ways: the bar drives the layout, and the layout moves the bar through the adapter, with
 * m_IsScrollbarDown deciding which one leads. RegisterTemplates has to run before the first item
 * is created.
 */
#include "apps/photos/photo/example/PhotoListView.h"

#include <algorithm>
#include <utility>

#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "apps/photos/photo/PhotoTextureLruCache.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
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
#include "foundation/logging/ZVLogger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu::photo::example {

engine::Ref<PhotoTextureLoader> PhotoListView::m_Loader;

// The item.

engine::Ref<engine::RectTransform> PhotoListItemView::RectTransform() const {
    return sceneObject()->GetComponent<engine::RectTransform>();
}

// Without an info the size falls back to 1 x 1. The load starts only on an object active in the
// hierarchy, so callers activate the view before calling this.
void PhotoListItemView::Init(const std::shared_ptr<PhotoInfo>& imageInfo) {
    ImageInfo = imageInfo;
    m_UnscaledWidth = imageInfo ? static_cast<float>(imageInfo->Width()) : 1.0f;
    m_UnscaledHeight = imageInfo ? static_cast<float>(imageInfo->Height()) : 1.0f;
    if (m_Load.IsRunning()) StopCoroutine(m_Load);
    if (imageInfo && sceneObject()->activeInHierarchy()) m_Load = StartCoroutine(LoadImage());
}

engine::Routine PhotoListItemView::LoadImage() {
    engine::Ref<PhotoTextureLoader> loader = PhotoListView::TextureLoader();
    if (!loader || !ImageInfo) co_return;
    // The request is kept in a member rather than a local so that OnBecomeInvisible can hand it
    // back while this coroutine is suspended.
    m_Instruction = loader->LoadImage(ImageInfo->PhotoType == PhotoType::Image, ImageInfo->Uri(), PhotoListView::THUMBNAIL_SIZE,
                                      PhotoListView::THUMBNAIL_SIZE, PhotoListView::CACHE);
    if (!m_Instruction) co_return;
    co_await m_Instruction;
    if (const SharedTexture texture = m_Instruction->Texture(); texture && m_Image) m_Image->SetTexture(texture.Get());
    // The picture is set before the request is recycled, and the reset keeps a later
    // OnBecomeInvisible from recycling it a second time.
    m_Instruction->Recycle();
    m_Instruction.reset();
}

// Runs on recycling and again on destruction; a second call finds nothing running and no request.
// The coroutine is stopped before m_Instruction is reset, because its code after the co_await uses
// that pointer unchecked.
void PhotoListItemView::OnBecomeInvisible() {
    if (m_Image) m_Image->SetTexture({});
    if (m_Load.IsRunning()) StopCoroutine(m_Load);
    m_Load = {};
    if (m_Instruction) m_Instruction->Recycle();
    m_Instruction.reset();
}

void PhotoListItemView::OnDestroy() { OnBecomeInvisible(); }

void PhotoListItemView::SetRectTransformSize(float width, float height) {
    if (m_Image) m_Image->rectTransform()->SetSizeDelta({width, height});
}

bool PhotoListItemView::HasPicture() const { return m_Image && m_Image->texture(); }

// The adapter.

PhotoListView::JustifiedLayoutAdapter::JustifiedLayoutAdapter(engine::Ref<PhotoListView> scrollView,
                                                              const std::vector<photo::ImageInfo>& imageInfos)
    : m_ScrollView(std::move(scrollView)) {
    for (const photo::ImageInfo& info : imageInfos) m_ImageInfos.emplace_back(std::make_shared<photo::ImageInfo>(info));
}

// The pointer leads into m_ImageInfos, which is filled in the constructor and not resized later,
// so it holds as long as the adapter does. With 3 images, index 3 or -1 gives null.
const JustifiedLayoutGroup::IItemInfo* PhotoListView::JustifiedLayoutAdapter::GetItemInfo(int i) const {
    return i >= 0 && i < Size() ? &m_ImageInfos[static_cast<std::size_t>(i)] : nullptr;
}

void PhotoListView::JustifiedLayoutAdapter::OnRowBecomeVisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum) {
    // A row that still has views is left alone, so a repeated call doesn't create them twice.
    if (!row.IsEmpty() || !m_ScrollView || !m_ScrollView->m_LayoutGroup) return;
    // Items whose view can't be made are skipped, so m_Views can be shorter than m_Items and their
    // indexes need not match.
    for (const JustifiedLayoutGroup::IItemInfo* item : row.m_Items)
        if (engine::Ref<PhotoListItemView> view = m_ScrollView->CreateItem(m_ScrollView->m_LayoutGroup->transform(), item))
            row.m_Views.push_back(view.Get());
}

void PhotoListView::JustifiedLayoutAdapter::OnRowBecomeInvisible(JustifiedLayoutGroup::Row& row, JustifiedLayoutGroup::PlaceEnum) {
    if (m_ScrollView)
        for (JustifiedLayoutGroup::IItemView* view : row.m_Views) m_ScrollView->RecycleItem(view);
    // Recycled views may soon serve another row, so this row must let go of its raw pointers;
    // being empty also lets OnRowBecomeVisible fill it again.
    row.m_Views.clear();
}

// While the user holds the handle, the layout's position is not written back, or it would pull the
// bar out of the hand.
void PhotoListView::JustifiedLayoutAdapter::OnValueChanged(float value) {
    if (!m_ScrollView || m_ScrollView->m_IsScrollbarDown || !m_ScrollView->m_Scrollbar || !m_ScrollView->m_LayoutGroup) return;
    const engine::Ref<JustifiedLayoutGroup>& layout = m_ScrollView->m_LayoutGroup;
    const float total = layout->LayoutTotalHeight();
    // The handle covers the visible share of the rows: a viewport of 600 over a total of 2400
    // gives 0.25.
    if (layout->exteriorViewport && total > 0.0f) m_ScrollView->m_Scrollbar->SetSize(layout->exteriorViewport->rect().height / total);
    // Without notification, as ScrollBar_OnValueChanged would otherwise send the value straight
    // back to the layout.
    m_ScrollView->m_Scrollbar->SetValueWithoutNotify(value);
}

// The list.

engine::Ref<PhotoTextureLoader> PhotoListView::TextureLoader() {
    if (m_Loader) return m_Loader;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(LOADER_OBJECT_NAME);
    m_Loader = object->AddComponent<PhotoTextureLoader>();
    m_Loader->AddTextureCache(CACHE, std::make_unique<PhotoTextureLruCache>(CACHE, CACHE_BYTES));
    return m_Loader;
}

void PhotoListView::Start() { StartCoroutine(Begin()); }

engine::Routine PhotoListView::Begin() {
    engine::Ref<PhotoListView> self(this);
    if (m_Scrollbar) m_ScrollBarText = m_Scrollbar->sceneObject()->GetComponentInChildren<engine::Text>(true);
    if (m_ScrollRect)
        m_ScrollRect->onValueChanged().AddListener([self](engine::Vector2 value) {
            if (self) self->OnValueChanged(value);
        });
    if (m_ScrollReceiver)
        m_FocusToken = m_ScrollReceiver->onValueChanged.Subscribe([self](float value) {
            if (self) self->OnValueChanged(value);
        });
    m_ImageInfos = NativeGalleryDataProvider().GetImageInfos<photo::ImageInfo>();
    co_await engine::NextFrame{};
    ZVLogger::Info("[TestScrollView] Start: image infos count " + std::to_string(m_ImageInfos.size()));
    m_Adapter = std::make_shared<JustifiedLayoutAdapter>(self, m_ImageInfos);
    if (m_LayoutGroup) {
        m_LayoutGroup->SetAdapter(m_Adapter);
        m_LayoutGroup->Init(0.0f);
    }
    // The bar is connected last, so its first change can't reach SetValue before the layout has
    // its adapter.
    if (m_Scrollbar)
        m_Scrollbar->onValueChanged().AddListener([self](float value) {
            if (self) self->ScrollBar_OnValueChanged(value);
        });
    if (m_ScrollBarInteractive) {
        m_DownToken = m_ScrollBarInteractive->OnDown.Subscribe([self] {
            if (self) self->ScrollBar_OnDown();
        });
        m_UpToken = m_ScrollBarInteractive->OnUp.Subscribe([self] {
            if (self) self->ScrollBar_OnUp();
        });
    }
}

void PhotoListView::OnDestroy() {
    if (m_ScrollReceiver) m_ScrollReceiver->onValueChanged.Unsubscribe(m_FocusToken);
    if (m_ScrollBarInteractive) {
        m_ScrollBarInteractive->OnDown.Unsubscribe(m_DownToken);
        m_ScrollBarInteractive->OnUp.Unsubscribe(m_UpToken);
    }
}

void PhotoListView::ScrollBar_OnValueChanged(float v) {
    if (m_LayoutGroup) m_LayoutGroup->SetValue(v);
}

// Runs when the scroll rectangle moves. The layout handles the scroll first, so the row is looked
// up after the move. IsEmpty guards front(), and a view of another type or without an info clears
// the label.
void PhotoListView::OnValueChanged(engine::Vector2) {
    if (!m_LayoutGroup) return;
    m_LayoutGroup->OnScroll();
    const JustifiedLayoutGroup::Row* row = m_LayoutGroup->GetRowByValue(m_Scrollbar ? m_Scrollbar->value() : 0.0f);
    if (!row || row->IsEmpty() || !m_ScrollBarText) return;
    const auto* item = dynamic_cast<const PhotoListItemView*>(row->m_Views.front());
    m_ScrollBarText->SetText(item && item->ImageInfo ? item->ImageInfo->DisplayName : std::string());
}

void PhotoListView::OnValueChanged(float) {
    if (m_LayoutGroup) m_LayoutGroup->OnScroll();
}

// Takes the oldest pooled view, skipping empty references, and instantiates the template only when
// none is left. The parent is applied to new views only; a reused one keeps the parent and name it
// had. An info of a foreign type yields an empty reference, which the adapter skips.
engine::Ref<PhotoListItemView> PhotoListView::CreateItem(const engine::Ref<engine::Transform>& parent,
                                                         const JustifiedLayoutGroup::IItemInfo* imageInfo) {
    const auto* item = dynamic_cast<const JustifiedLayoutAdapter::Item*>(imageInfo);
    if (!item) return {};
    engine::Ref<PhotoListItemView> view;
    while (!view && !m_Pool.empty()) {
        view = m_Pool.front();
        m_Pool.pop_front();
    }
    if (!view) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_ItemBase, parent);
        if (!object) return {};
        object->SetName("Item_" + std::to_string(GenerateID()));
        view = object->GetComponent<PhotoListItemView>();
        if (!view) return {};
    }
    // Activation comes first because Init starts no load on an inactive object.
    view->sceneObject()->SetActive(true);
    view->Init(item->info);
    return view;
}

// Pass each view once per use: a second call would put it in the pool twice, and two items would
// later share it.
void PhotoListView::RecycleItem(JustifiedLayoutGroup::IItemView* item) {
    auto* view = dynamic_cast<PhotoListItemView*>(item);
    if (!view) return;
    view->OnBecomeInvisible();
    view->sceneObject()->SetActive(false);
    m_Pool.emplace_back(view);
}

// The fade mask.

void PhotoMask::Start() {
    if (!m_Mask || !m_Canvas) return;
    engine::Vector3 corners[4];
    m_Mask->GetWorldCorners(corners);
    // World corners are turned into the canvas's own space, where x doesn't change with the
    // canvas's position or rotation. Corner 0 supplies the left edge and corner 2, diagonally
    // opposite, the right one. This is measured once, so a mask resized later keeps the old band.
    const float left = m_Canvas->InverseTransformPoint(corners[0]).x;
    const float right = m_Canvas->InverseTransformPoint(corners[2]).x;
    engine::Ref<engine::Graphic> graphic = sceneObject()->GetComponent<engine::RawImage>();
    if (!graphic) graphic = sceneObject()->GetComponent<engine::Image>();
    if (!graphic) graphic = sceneObject()->GetComponent<engine::Text>();
    if (!graphic) return;
    // The vector goes into the material itself, so graphics sharing that material get the same
    // band.
    if (engine::Ref<engine::Material> material = graphic->material())
        material->SetVector(FADE_MASK_RECT, engine::Vector4(left, right, 0.0f, 0.0f));
}

// The sample scene.

namespace {

using engine::NewRect;

// Anchors on the parent's corners with no size difference make the rectangle as large as its
// parent and let it follow the parent's changes.
void Stretch(const engine::Ref<engine::RectTransform>& rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
}

}  // namespace

void PhotoListView::RegisterTemplates() {
    engine::Templates::Register(ITEM_TEMPLATE, [] {
        engine::Ref<engine::RectTransform> root = NewRect("PhotoListItem", {}, {0, 0}, {100, 100});
        engine::Ref<engine::RawImage> image =
            NewRect("Image", root, {0, 0}, {100, 100})->sceneObject()->AddComponent<engine::RawImage>();
        image->SetRaycastTarget(false);
        root->sceneObject()->AddComponent<PhotoListItemView>()->m_Image = image;
        return root->sceneObject();
    });
}

void PhotoListView::BuildScene() {
    constexpr float kWidth = 800.0f;
    constexpr float kHeight = 600.0f;
    engine::Ref<engine::RectTransform> root = NewRect("PhotoListExample", {}, {0, 0}, {kWidth + 60, kHeight + 40});
    root->SetPosition(engine::Vector3(0, 0, 1.5f));
    // One canvas unit becomes a thousandth of a world unit: 860 x 640 units make a canvas of 0.86
    // x 0.64.
    root->SetLocalScale(engine::Vector3::one * 0.001f);
    engine::Ref<engine::SceneObject> canvas = root->sceneObject();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();
    engine::Ref<engine::Image> background = canvas->AddComponent<engine::Image>();
    background->SetColor(engine::Color(0.1f, 0.1f, 0.12f, 0.9f));

    engine::Ref<engine::RectTransform> viewport = NewRect("ScrollView", root, {-20, 0}, {kWidth, kHeight});
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    engine::Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    engine::Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {kWidth, 0});
    engine::Ref<JustifiedLayoutGroup> layout = content->sceneObject()->AddComponent<JustifiedLayoutGroup>();
    layout->interiorViewport = viewport;
    layout->exteriorViewport = viewport;
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    engine::Ref<engine::SceneObject> focus = engine::SceneObject::Create("Focus", viewport);
    focus->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(kWidth, kHeight, 10.0f));
    engine::Ref<ScrollViewFocusReceiver> receiver = viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();

    engine::Ref<engine::RectTransform> track = NewRect("Scrollbar", root, {kWidth / 2 + 10, 0}, {16, kHeight});
    track->sceneObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0.1f));
    engine::Ref<engine::Scrollbar> bar = track->sceneObject()->AddComponent<engine::Scrollbar>();
    engine::Ref<engine::RectTransform> area = NewRect("SlidingArea", track, {0, 0}, {0, 0});
    Stretch(area);
    engine::Ref<engine::RectTransform> handle = NewRect("Handle", area, {0, 0}, {0, 0});
    Stretch(handle);
    handle->sceneObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0.6f));
    engine::Ref<ARInteractiveItem> handleItem = handle->sceneObject()->AddComponent<ARInteractiveItem>();
    // The label hangs below the handle and so moves with it. Begin finds it by searching the
    // children of the bar, so it has to stay within that tree.
    engine::Ref<engine::Text> label =
        NewRect("Label", handle, {-120, 0}, {200, 30})->sceneObject()->AddComponent<engine::Text>();
    label->SetFontSize(18);
    label->SetRaycastTarget(false);
    bar->SetHandleRect(handle);
    bar->SetDirection(engine::Scrollbar::Direction::TopToBottom);

    // The fade band over the list: the graphic gets a material of its own for the band.
    engine::Ref<engine::RawImage> fade =
        NewRect("Fade", root, {-20, 0}, {kWidth, kHeight})->sceneObject()->AddComponent<engine::RawImage>();
    // This graphic lies over the whole list and would otherwise catch the pointer meant for it.
    fade->SetRaycastTarget(false);
    fade->SetColor(engine::Color(1, 1, 1, 0));
    fade->SetMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("UI/Default")));
    engine::Ref<PhotoMask> mask = fade->sceneObject()->AddComponent<PhotoMask>();
    mask->m_Mask = viewport;
    mask->m_Canvas = root;

    // The fields are filled after AddComponent, which works because Begin reads them from Start,
    // not from Awake.
    engine::Ref<PhotoListView> list = canvas->AddComponent<PhotoListView>();
    list->m_LayoutGroup = layout;
    list->m_ScrollRect = scroll;
    list->m_Scrollbar = bar;
    list->m_ScrollBarInteractive = handleItem;
    list->m_ScrollReceiver = receiver;
}

}  // namespace dirudu::photo::example
