#include "apps/browser/homepage/WebViewHomePageUIPool.h"

#include <optional>

#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/window/MovableWidget.h"
#include "ui/views/state/Pool.h"

namespace dirudu {

namespace {

std::optional<Pool<engine::Ref<WebViewHomePageUI>>>& HomePagesPool() {
    static std::optional<Pool<engine::Ref<WebViewHomePageUI>>> pool;
    return pool;
}

}  // namespace

engine::Ref<engine::Transform> WebViewHomePageUIPool::DefaultRoot() {
    engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
    return home ? home->transform() : engine::Ref<engine::Transform>();
}

void WebViewHomePageUIPool::Init() {
    if (HomePagesPool()) return;
    HomePagesPool().emplace(&CreateHomePageUI, &DestroyHomePageUI, Capacity, InitCount);
}

void WebViewHomePageUIPool::Reset() { HomePagesPool().reset(); }

int WebViewHomePageUIPool::WaitingCount() { return HomePagesPool() ? HomePagesPool()->Count() : 0; }

engine::Ref<WebViewHomePageUI> WebViewHomePageUIPool::CreateHomePageUI() {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, DefaultRoot());
    engine::Ref<WebViewHomePageUI> page = object ? object->GetComponent<WebViewHomePageUI>() : engine::Ref<WebViewHomePageUI>();
    if (!page) {
        ZVLogger::Error(std::string(TEMPLATE) + " missing");
        if (object) engine::Object::Destroy(object);
        return {};
    }
    page->transform()->SetLocalPosition(engine::Vector3::zero);
    page->transform()->SetLocalRotation(engine::Quaternion::identity);
    // A page waiting in the pool is not seen, and its entry animation is still to come.
    page->OnUnSpawn();
    return page;
}

void WebViewHomePageUIPool::DestroyHomePageUI(engine::Ref<WebViewHomePageUI>& page) {
    if (!page) return;
    page->ClearAllData();
    engine::Object::Destroy(page->sceneObject());
}

engine::Ref<WebViewHomePageUI> WebViewHomePageUIPool::SpawnHomePageUI() {
    Init();
    // A page that went with its scene is dropped; the queue then makes a new one.
    engine::Ref<WebViewHomePageUI> page;
    do {
        page = HomePagesPool()->GetObject();
    } while (!page && HomePagesPool()->Count() > 0);
    if (!page) page = CreateHomePageUI();
    if (page) page->Show();
    return page;
}

engine::Ref<WebViewHomePageUI> WebViewHomePageUIPool::SpawnOnWindow(const engine::Ref<MovableWidget>& widget,
                                                                    const engine::Vector2& screenSize) {
    if (!widget) return {};
    engine::Ref<engine::Transform> anchor = widget->GetAnchor(MovableWidget::AnchorEnum::FrontTopCenter);
    engine::Ref<WebViewHomePageUI> page = SpawnHomePageUI();
    if (!page) return {};
    engine::Ref<engine::Transform> pageTransform = page->transform();
    pageTransform->SetParent(anchor ? anchor->parent() : widget->transform(), false);
    pageTransform->SetLocalPosition(engine::Vector3::zero);
    pageTransform->SetLocalRotation(engine::Quaternion::identity);
    pageTransform->SetLocalScale(engine::Vector3::one);
    pageTransform->SetAsFirstSibling();
    if (engine::Ref<engine::RectTransform> rect = page->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(screenSize * 1000.0f);
    return page;
}

void WebViewHomePageUIPool::UnSpawnHomePageUI(const engine::Ref<WebViewHomePageUI>& page) {
    Init();
    if (!page) return;
    page->transform()->SetParent(DefaultRoot(), false);
    page->OnUnSpawn();
    HomePagesPool()->PutObject(page);
}

}  // namespace dirudu
