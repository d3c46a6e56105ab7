/*
 * Hands out catalogue icons for application records and takes them back, so that an application
 * shown again can reuse its icon. Spawning takes a matching idle icon out of its map or
 * instantiates a template, feeds it the record and lets a builder finish it; unspawning switches
 * the icon off, parks it under the root object and files it by application id. The two maps hold
 * idle icons only, so an icon on display stays with its caller until it is returned.
 */
#include "home/icons/rurir/RURirAppIconPool.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/icons/rurir/RURirAppIconBuilder.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"

namespace dirudu {

RURirAppIconPool::RURirAppIconPool() : mRoot(engine::SceneObject::Create("RURirAppIconRoot")) {}

// Disposal starts here because a base destructor could no longer reach this class's override of
// DisposeManagedObjects, and the maps would already be gone.
RURirAppIconPool::~RURirAppIconPool() { DisposeOnDestruction(); }

engine::Ref<UICompRURirAppIcon> RURirAppIconPool::CreateAppIcon(const std::shared_ptr<RURirAppInfo>& info,
                                                                 bool bannerMode) {
    if (!info) return nullptr;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(bannerMode ? BANNER_TEMPLATE : ICON_TEMPLATE);
    if (!object) {
        ZVLogger::Error("[RURir] RURirAppIconPool CreateAppIcon: no template {0}",
                        std::string(bannerMode ? BANNER_TEMPLATE : ICON_TEMPLATE));
        return nullptr;
    }
    object->SetActive(true);
    engine::Ref<UICompRURirAppIcon> icon = object->GetComponent<UICompRURirAppIcon>();
    if (!icon) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    icon->FeedData(info);
    return icon;
}

engine::Ref<UICompRURirAppIcon> RURirAppIconPool::SpawnAppIcon(const std::shared_ptr<RURirAppInfo>& info, bool bannerMode) {
    if (!info || info->id.empty()) {
        ZVLogger::Error("[RURir] SpawnAppIcon: RURirAppInfo is not valid!");
        return nullptr;
    }
    auto& cache = bannerMode ? mCachedBannerIcons : mCachedIcons;
    engine::Ref<UICompRURirAppIcon> icon;
    if (auto found = cache.find(info->id); found != cache.end()) {
        icon = found->second;
        // The entry leaves the map while its icon is on display, so a second spawn of the same id
        // meanwhile creates another icon instead of moving this one.
        cache.erase(found);
    }
    if (icon) {
        icon->sceneObject()->SetActive(true);
        // Fed again: the application may have been installed or updated since it was shown.
        icon->FeedData(info);
    } else {
        icon = CreateAppIcon(info, bannerMode);
    }
    if (!icon) return nullptr;
    // UnSpawnAppIcon reads this flag to choose the map, so it has to match the template the icon
    // came from.
    icon->IsBanner = bannerMode;
    icon->transform()->SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    if (bannerMode) {
        RURirAppIconBuilderBig builder(icon);
        RURirAppIconBuildDirector(builder).Construct();
        return builder.Build();
    }
    RURirAppIconBuilderCommon builder(icon);
    RURirAppIconBuildDirector(builder).Construct();
    return builder.Build();
}

void RURirAppIconPool::UnSpawnAppIcon(const engine::Ref<UICompRURirAppIcon>& icon) {
    if (!icon) return;
    if (!icon->appInfo || icon->appInfo->id.empty()) {
        engine::Object::Destroy(icon->sceneObject());
        return;
    }
    auto& cache = icon->IsBanner ? mCachedBannerIcons : mCachedIcons;
    auto found = cache.find(icon->appInfo->id);
    // Comparing the objects lets the same icon be returned twice: it is filed again, not
    // destroyed.
    if (found != cache.end() && found->second && found->second.Get() != icon.Get()) {
        // One idle icon per id and look; a second would wait unused until the pool goes.
        engine::Object::Destroy(icon->sceneObject());
        return;
    }
    icon->sceneObject()->SetActive(false);
    if (mRoot) icon->transform()->SetParent(mRoot->transform(), true);
    cache[icon->appInfo->id] = icon;
}

void RURirAppIconPool::DisposeManagedObjects() {
    for (auto* cache : {&mCachedIcons, &mCachedBannerIcons}) {
        for (auto& [id, icon] : *cache)
            if (icon) engine::Object::Destroy(icon->sceneObject());
        cache->clear();
    }
    if (mRoot) engine::Object::Destroy(mRoot);
    mRoot = nullptr;
}

}  // namespace dirudu
