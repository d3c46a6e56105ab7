/*
 * Wires the photo application into the home in two steps. Register hands over factories and
 * services: the views behind the photo window, modules by name, the video window's content and the
 * source of the media collection URIs. RegisterTemplates adds the templates, whose builders
 * assemble scene objects in code when a template is instantiated. The helpers at the top make the
 * repeated pieces (bars, pointable boxes, labels), and the larger builders publish their parts by
 * name through a ReferenceCollector, so those names are a contract with the code that looks the
 * parts up.
 */
#include "apps/photos/PhotoRegistrations.h"

#include <memory>
#include <string>

#include "apps/photos/PhotoGalleryMainView.h"
#include "apps/photos/gallery3d/GalleryModule.h"
#include "apps/photos/gallery3d/GalleryTemplates.h"
#include "apps/photos/PhotoViewsService.h"
#include "apps/photos/VideoPlayerWidgetContent.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoAlbumViewTemplates.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoThumbnailListTemplates.h"
#include "apps/photos/photo/PhotoThumbnailListView.h"
#include "apps/photos/photo/example/PhotoListView.h"
#include "apps/photos/tools/TakePictureModule.h"
#include "apps/photos/tools/TakePictureView.h"
#include "apps/photos/tools/VideoRecordModule.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "apps/photos/videoplayer/VideoPlayerModule.h"
#include "apps/photos/videoplayer/VideoPlayerTemplates.h"
#include "apps/photos/videoplayer/splash/SplashScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/views/ReferenceCollector.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "home/frame/photos/PhotoInfo.h"
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// A bar with its root, move and close buttons.
template <class Bar>
engine::Ref<Bar> MakeBar(const engine::Ref<engine::Transform>& parent, const engine::Vector3& at) {
    // The bar component sits on the outer object while its buttons hang under "Root", which the
    // bar holds as m_ViewBarUIRoot. The references are filled after AddComponent, so the bar has
    // none of them while it is being added. Bar can be any component type that has these three
    // fields.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ViewBarUI", parent);
    object->transform()->SetLocalPosition(at);
    engine::Ref<Bar> bar = object->AddComponent<Bar>();
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Root", object->transform());
    bar->m_ViewBarUIRoot = root;
    bar->m_MoveBtn = engine::SceneObject::Create("MoveBtn", root->transform())->AddComponent<MXTweenButton>();
    bar->m_CloseBtn = engine::SceneObject::Create("CloseBtn", root->transform())->AddComponent<MXTweenButton>();
    return bar;
}

// A pointable box of the main view, with a label on its own small canvas.
engine::Ref<engine::SceneObject> Pointable(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                           const engine::Vector3& at, const engine::Vector3& size) {
    // Makes only the object, its collider and the interactive item. A caption is a separate call
    // to Label, which the tabs make and the clear and collect buttons do not.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    object->AddComponent<ARInteractiveItem>();
    return object;
}

engine::Ref<engine::SceneObject> Label(const engine::Ref<engine::Transform>& parent, const std::string& text) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ItemText", parent);
    engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    // The size is in canvas units and the scale below brings it to scene units: 160 x 50 at 0.001
    // is 0.16 x 0.05, which fits inside a tab's 0.18 x 0.06 box. Change size, scale and box
    // together.
    rect->SetSizeDelta({160, 50});
    object->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    object->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Ref<engine::Text> label = object->AddComponent<engine::Text>();
    label->SetFontSize(28);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text stays out of raycasts, so the collider of the box it labels remains the pointer's
    // target.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return object;
}

// Builds the main view without any album data. Each part goes into the root's collector under a
// fixed key, and Refresh runs once after the last Add. Renaming a key here means changing it
// wherever it is looked up.
engine::Ref<engine::SceneObject> BuildGalleryMainView() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("PhotoGalleryMainView");
    root->AddComponent<PhotoGalleryMainView>();
    engine::Ref<ReferenceCollector> references = root->AddComponent<ReferenceCollector>();
    references->Add("PhotoView_WidgetBarUI",
                    MakeBar<PhotoViewWidgetBarUI>(root->transform(), engine::Vector3(0, 0.33f, 0))->sceneObject());
    // The panel itself takes the pointer's hover, so that pointing at its tabs, buttons or strip
    // keeps it hovered.
    engine::Ref<engine::BoxCollider> panel = root->AddComponent<engine::BoxCollider>();
    // Centred at 0.01 and 0.005 thick, the panel spans z from 0.0075 to 0.0125. The tabs' and
    // buttons' boxes span -0.005 to 0.005, so the panel lies behind them without overlapping and
    // does not cover them from the pointer.
    panel->SetCenter(engine::Vector3(0, 0, 0.01f));
    panel->SetSize(engine::Vector3(0.95f, 0.6f, 0.005f));
    root->AddComponent<ARInteractiveItem>();
    references->Add("ARInteractionItem", root);
    // The three tabs above the album strip, each with its selection mark.
    const char* tabs[] = {"Location", "Album", "People"};
    // Each entry of tabs serves as object name, caption and collector key at once, so a changed
    // caption also changes the key. The loop bound has to match the array's length.
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -0.2, 0 and 0.2. With boxes 0.18 wide this leaves a gap of 0.02
        // between neighbours, so their colliders do not overlap.
        engine::Ref<engine::SceneObject> tab = Pointable(tabs[i], root->transform(),
                                                         engine::Vector3(-0.2f + 0.2f * static_cast<float>(i), 0.25f, 0),
                                                         engine::Vector3(0.18f, 0.06f, 0.01f));
        // Every tab carries a collector of its own, so the same three part names can repeat from
        // tab to tab without clashing in the root's collector.
        engine::Ref<ReferenceCollector> parts = tab->AddComponent<ReferenceCollector>();
        parts->Add("GalleryMainItem", tab);
        parts->Add("ItemText", Label(tab->transform(), tabs[i]));
        engine::Ref<engine::SceneObject> selected = engine::SceneObject::Create("SelectedBg", tab->transform());
        // All marks start hidden; none of the tabs shows as selected until other code activates
        // its mark.
        selected->SetActive(false);
        parts->Add("SelectedBg", selected);
        parts->Refresh();
        references->Add(tabs[i], tab);
    }
    references->Add("PhotoAlbumView", photo::PhotoAlbumViewTemplates::BuildAlbumView(root->transform()));
    engine::Ref<engine::SceneObject> clear = Pointable("ClearWidgetBtn", root->transform(), engine::Vector3(0.42f, 0.25f, 0),
                                                       engine::Vector3(0.06f, 0.06f, 0.01f));
    // Like the collect button below, this one starts inactive but is still registered, so that it
    // can be found by key and switched on later.
    clear->SetActive(false);
    references->Add("ClearWidgetBtn", clear);
    engine::Ref<engine::SceneObject> collect = Pointable("CollectWidgetBtn", root->transform(),
                                                         engine::Vector3(0.34f, 0.25f, 0), engine::Vector3(0.06f, 0.06f, 0.01f));
    collect->SetActive(false);
    references->Add("CollectWidgetBtn", collect);
    // The slots collected windows gather on.
    engine::Ref<engine::SceneObject> slots = engine::SceneObject::Create("CollectRoot", root->transform());
    // Album slots fill rows of three to the right of the panel, going outwards and then down. Slot
    // 4 is column 1, row 1, which gives x = 0.7 + 0.4 = 1.1 and y = 0.2 - 0.45 = -0.25.
    for (int i = 0; i < PhotoGalleryMainView::ALBUM_SLOTS; ++i) {
        engine::Ref<engine::SceneObject> slot = engine::SceneObject::Create("Album" + std::to_string(i), slots->transform());
        slot->transform()->SetLocalPosition(engine::Vector3(0.7f + 0.4f * static_cast<float>(i % 3), 0.2f - 0.45f * static_cast<float>(i / 3), 0));
    }
    // Single photo slots mirror this on the left with a tighter step of 0.3. Slot 5 is column 2,
    // row 1, which gives x = -0.7 - 0.6 = -1.3 and y = 0.3 - 0.3 = 0.
    for (int i = 0; i < PhotoGalleryMainView::SINGLE_PHOTO_SLOTS; ++i) {
        engine::Ref<engine::SceneObject> slot = engine::SceneObject::Create("SinglePhoto" + std::to_string(i), slots->transform());
        slot->transform()->SetLocalPosition(engine::Vector3(-0.7f - 0.3f * static_cast<float>(i % 3), 0.3f - 0.3f * static_cast<float>(i / 3), 0));
    }
    references->Add("CollectRoot", slots);
    references->Refresh();
    return root;
}

void RegisterViewTemplates() {
    photo::PhotoAlbumViewTemplates::Register();
    engine::Templates::Register(PhotoGalleryMainView::TEMPLATE, BuildGalleryMainView);
    photo::PhotoThumbnailListTemplates::Register();
    photo::PhotoSingleListView::RegisterTemplate();
    // The lambda captures nothing and builds a fresh tree on each call, so windows made from this
    // template share no objects.
    engine::Templates::Register(photo::PhotoThumbnailListView::TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("PhotoThumbnailListViews");
        // The body lies just behind the canvas, so that the cells and the scroll bar take the pointer
        // and pointing at them keeps the window hovered.
        engine::Ref<engine::BoxCollider> body = root->AddComponent<engine::BoxCollider>();
        body->SetCenter(engine::Vector3(0, 0, 0.01f));
        body->SetSize(engine::Vector3(0.5f, 0.55f, 0.005f));
        root->AddComponent<MoveablePhysicsObject>();
        engine::Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
        // The view is added before the canvas and the bar because both are built against it. The
        // view and the bar then get references to each other, and both share the one interactive
        // item of the root.
        engine::Ref<photo::PhotoThumbnailListView> view = root->AddComponent<photo::PhotoThumbnailListView>();
        view->m_ARInteractiveItem = item;
        photo::PhotoThumbnailListTemplates::BuildCanvas(view);
        engine::Ref<PhotoThumbnailWidgetBarUI> bar = MakeBar<PhotoThumbnailWidgetBarUI>(root->transform(), engine::Vector3(0, 0.31f, 0));
        bar->m_InterItem = item;
        bar->m_ThumbnailView = view;
        view->m_ThumbnailBarUI = bar;
        return root;
    });
    gallery::RegisterGalleryTemplates();
}

}  // namespace

void PhotoRegistrations::Register() {
    PhotoViews::Register(std::make_shared<PhotoViewsService>());
    // The photo records' URIs start with the media store's collection URIs, which the bridge reads.
    photo::PhotoInfo::SetCollectionUriSource([](photo::PhotoType type) {
        // Any type other than Video falls to the images collection, so a new photo type would get
        // image URIs unless it is handled here.
        return type == photo::PhotoType::Video ? photo::NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI()
                                               : photo::NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
    });
    // Only factories are registered: no module is constructed at this point, and each call of a
    // factory makes a new instance.
    ModuleRegistry::Register(gallery::GalleryModule::ModuleName, [] { return std::make_shared<gallery::GalleryModule>(); });
    ModuleRegistry::Register(TakePictureModule::NAME, [] { return std::make_shared<TakePictureModule>(); });
    ModuleRegistry::Register(VideoRecordModule::NAME, [] { return std::make_shared<VideoRecordModule>(); });
    ModuleRegistry::Register(VideoPlayerModule::ModuleName, [] { return std::make_shared<VideoPlayerModule>(); });
    // The factory takes the app info by value and moves it into the content, so the pointer is not
    // copied a second time.
    WidgetContentRegistry::Register(VideoPlayerWidgetContent::NAME, [](std::shared_ptr<AppInfo> info) {
        return std::make_shared<VideoPlayerWidgetContent>(std::move(info));
    });
}

// Kept apart from Register because templates may only be registered once the host runs.
void PhotoRegistrations::RegisterTemplates() {
    RegisterViewTemplates();
    photo::example::PhotoListView::RegisterTemplates();
    TakePictureView::RegisterTemplate();
    VideoRecordView::RegisterTemplate();
    RegisterVideoPlayerTemplates();
    SplashScreen::RegisterTemplate();
}

}  // namespace dirudu
