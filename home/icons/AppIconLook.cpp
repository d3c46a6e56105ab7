/*
 * Decides what an icon shows for its entry: a flat picture, two layers or a front model, a normal
 * or dimmed colour, and on hover a preview and a tip. Picture loads finish later through
 * ForCurrentEntry, which drops a result whose owner is gone or whose serial is no longer current.
 * Resource and template paths take the package name through PathPackageName. Flat and layered
 * pictures exclude each other by switching their root objects. Listening and the look's objects
 * are ended by separate calls.
 */
#include "home/icons/AppIconLook.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/TextureUtility.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconUtility.h"
#include "home/icons/AppIconVideoPreview.h"
#include "intake/AsciiCase.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

// The object's own root position, rotation and scale are lost here, so a template has to keep its
// sizes and offsets on children.
void PlaceUnder(const engine::Ref<engine::SceneObject>& object, const engine::Ref<engine::Transform>& parent) {
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    object->transform()->SetLocalScale(engine::Vector3::one);
}

using Configs = AppIcon::Configs;

}  // namespace

AppIconLook::AppIconLook(const char* logTag, bool modelUnderIconWithoutRoot)
    : m_LogTag(logTag), m_ModelUnderIconWithoutRoot(modelUnderIconWithoutRoot) {}

AppIconLook::~AppIconLook() = default;

// The look is no engine object itself; the cast goes across to the engine::Object that the
// concrete icon also derives from. It gives null while this base is being constructed, and for a
// class without that base.
engine::Ref<engine::Object> AppIconLook::Owner() { return engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(this)); }

// Captures the load serial at the time of asking. A picture asked for at serial 4 that arrives
// when m_LoadSerial is 5 belongs to an earlier request and is dropped without a call to take.
std::function<void(const SharedTexture&)> AppIconLook::ForCurrentEntry(
    std::function<void(AppIconLook&, const SharedTexture&)> take) {
    // The callback holds the entry, so it outlives the load it started.
    return [owner = Owner(), look = this, serial = m_LoadSerial, entry = m_AppInfo,
            take = std::move(take)](const SharedTexture& texture) {
        // owner is tested first: look is a plain pointer to the same object and may be read only
        // while owner tests true.
        if (!owner || look->m_LoadSerial != serial || !texture) return;
        take(*look, texture);
    };
}

// The name goes into resource, template and video paths, so one that is not path-safe is refused.
// Callers take the empty result as no local content.
std::string AppIconLook::PathPackageName() {
    if (!m_AppInfo) return {};
    if (AppIconUtility::IsPathSafePackageName(m_AppInfo->packageName)) return m_AppInfo->packageName;
    if (!m_RefusedNameSaid) {
        m_RefusedNameSaid = true;
        engine::Debug::LogWarning(std::string("[") + m_LogTag + "] no local picture, model or preview for the package name \"" +
                                  m_AppInfo->packageName + "\": it is not an Android package name");
    }
    return {};
}

bool AppIconLook::IsUnrunnableMRStandalone() const {
    return m_AppInfo && m_AppInfo->appType() == APPType::MRStandalone &&
           !AppInfoProxy::SupportToRunThisMRStandalone(*m_AppInfo);
}

bool AppIconLook::HasOwnPicture(APPType type) {
    switch (type) {
        case APPType::Native:
        case APPType::MRStandalone:
        case APPType::MRWidget:
        case APPType::SimulateNative:
        case APPType::WebView: return true;
        default: return false;
    }
}

// Tests Exists first, so an unregistered path is a normal null result. Each success makes a new
// instance that the caller must place or destroy.
engine::Ref<engine::SceneObject> AppIconLook::LoadObjectByPath(const std::string& path) {
    if (path.empty() || !engine::Templates::Exists(path)) return nullptr;
    return engine::Templates::Instantiate(path);
}

// The coroutine runs on the CallbackUtil host and not on the icon, so it can finish after the icon
// has gone or changed its entry; the layer loads therefore wrap onComplete in ForCurrentEntry.
// Without a host onComplete is not called.
void AppIconLook::LoadIconTextureFromUrl(const std::string& url, std::function<void(const SharedTexture&)> onComplete) {
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) return;
    host->StartCoroutine(TextureUtility::LoadIconTextureFromUrlOrCache(url, std::move(onComplete)));
}

void AppIconLook::ListenForPermissionChanges() {
    if (m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Refresh_Permission_State,
                              EventCenter::Handler(this, &AppIconLook::OnRefreshPremissionState));
        // Set only once the bus has been given the handler, so a call made without a bus can be
        // repeated later and a second call adds no second handler.
        m_Listening = true;
    }
}

// Removes with a handler made from the same object and method as the one added. It has to run
// before the look goes, as the handler points at it.
void AppIconLook::StopListeningForPermissionChanges() {
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_Refresh_Permission_State,
                                     EventCenter::Handler(this, &AppIconLook::OnRefreshPremissionState));
    m_Listening = false;
}

void AppIconLook::OnRefreshPremissionState(const std::any&, const EventCenter::Args&) { UpdateIconColor(); }

void AppIconLook::ReleaseLook() {
    // Without an anchor or a model root they were left outside the icon; they go with it.
    if (m_PreviewEffect) engine::Object::Destroy(m_PreviewEffect);
    if (m_FrontModel) engine::Object::Destroy(m_FrontModel);
    if (m_CommonMaterial) engine::Object::Destroy(m_CommonMaterial);
    m_CommonIconHold = {};
    m_FrontIconHold = {};
    m_BackIconHold = {};
}

// Picture.

void AppIconLook::ShowCommonIconRoot() {
    if (m_CommonIconRoot) m_CommonIconRoot->sceneObject()->SetActive(true);
    if (m_FrontIconRoot) m_FrontIconRoot->sceneObject()->SetActive(false);
    if (m_FrontModelRoot) m_FrontModelRoot->sceneObject()->SetActive(false);
}

void AppIconLook::LoadWebViewIconTexture() {
    m_AppInfo->LoadWebViewTexture(
        ForCurrentEntry([](AppIconLook& look, const SharedTexture& texture) { look.ShowLoadedCommonTexture(texture); }));
}

void AppIconLook::LoadCommonIconTexture() {
    AppIconUtility::LoadIconTexture(
        *m_AppInfo,
        ForCurrentEntry([](AppIconLook& look, const SharedTexture& texture) { look.ShowLoadedCommonTexture(texture); }));
}

void AppIconLook::LoadMultiLayerIconTexture() {
    if (!m_AppInfo || m_AppInfo->appType() == APPType::WebView) return;
    // Cleared first, so a new front layer cannot be paired with an earlier back layer while the
    // new one is still loading.
    m_FrontIconTexture = nullptr;
    m_BackIconTexture = nullptr;
    if (m_AppInfo->iconFrontTexturePath.empty() || m_AppInfo->iconBackTexturePath.empty()) {
        TryUseLocalMultiLayerIconTexture();
        return;
    }
    // Whichever layer arrives second completes the pair.
    LoadIconTextureFromUrl(m_AppInfo->iconFrontTexturePath,
                           ForCurrentEntry([](AppIconLook& look, const SharedTexture& texture) {
                               // The hold and the reference are set together: the hold keeps the
                               // picture that the reference names. If the front arrives first, the
                               // back is still null and the call below does nothing; when the back
                               // arrives, its callback applies both.
                               look.m_FrontIconHold = texture;
                               look.m_FrontIconTexture = texture.Get();
                               look.ApplyMultiLayerIconTextures(look.m_FrontIconTexture, look.m_BackIconTexture);
                           }));
    LoadIconTextureFromUrl(m_AppInfo->iconBackTexturePath,
                           ForCurrentEntry([](AppIconLook& look, const SharedTexture& texture) {
                               look.m_BackIconHold = texture;
                               look.m_BackIconTexture = texture.Get();
                               look.ApplyMultiLayerIconTextures(look.m_FrontIconTexture, look.m_BackIconTexture);
                           }));
}

bool AppIconLook::TryUseLocalMultiLayerIconTexture() {
    if (!m_AppInfo) return false;
    const APPType type = m_AppInfo->appType();
    if (type != APPType::Native && type != APPType::MRStandalone && type != APPType::MRWidget) return false;
    const std::string name = PathPackageName();
    if (name.empty()) return false;
    // com.Example.App gives IconMultiLayerTextures/front_icon_texture_com.example.app, so the
    // resources must be named in lower case.
    const std::string suffix = "_" + intake::ToLowerAscii(name);
    engine::Ref<engine::Texture2D> front =
        engine::Resources::Load<engine::Texture2D>(std::string(Configs::FRONT_ICON_TEXTURE_PATH) + suffix);
    engine::Ref<engine::Texture2D> back =
        engine::Resources::Load<engine::Texture2D>(std::string(Configs::BACK_ICON_TEXTURE_PATH) + suffix);
    // One layer alone is not shown; the picture on display stays.
    if (!front || !back) return false;
    ApplyMultiLayerIconTextures(front, back);
    return true;
}

void AppIconLook::ApplyMultiLayerIconTextures(const engine::Ref<engine::Texture>& front,
                                              const engine::Ref<engine::Texture>& back) {
    if (!front || !back) return;
    if (m_CommonIconRoot) m_CommonIconRoot->sceneObject()->SetActive(false);
    if (m_FrontIconRoot) m_FrontIconRoot->sceneObject()->SetActive(true);
    if (m_FrontIconRenderer)
        if (engine::Ref<engine::Material> material = m_FrontIconRenderer->material()) material->SetMainTexture(front);
    if (m_BackgroundIconRenderer)
        if (engine::Ref<engine::Material> material = m_BackgroundIconRenderer->material()) material->SetMainTexture(back);
}

void AppIconLook::LoadIconFrontModel() {
    if (!m_AppInfo || m_AppInfo->appType() != APPType::MRWidget || m_AppInfo->packageName.empty()) return;
    const std::string name = PathPackageName();
    if (name.empty()) return;
    engine::Ref<engine::SceneObject> model =
        LoadObjectByPath(std::string(Configs::ICON_FRONT_MODEL_PATH) + "_" + intake::ToLowerAscii(name));
    if (!model) return;
    // The old model goes only now that a new one exists; a widget without a model template has
    // left above with everything unchanged.
    if (m_FrontModel) engine::Object::Destroy(m_FrontModel);
    if (m_FrontModelRoot) {
        m_FrontModelRoot->sceneObject()->SetActive(true);
        PlaceUnder(model, m_FrontModelRoot);
    } else if (m_ModelUnderIconWithoutRoot) {
        if (engine::Ref<engine::Component> icon = Owner().As<engine::Component>()) PlaceUnder(model, icon->transform());
    }
    m_FrontModel = model;
    m_FrontModelAnim = model->GetComponentInChildren<engine::Animator>(true);
    if (m_CommonIconRenderer) m_CommonIconRenderer->SetEnabled(false);
    if (m_FrontIconRenderer) m_FrontIconRenderer->SetEnabled(false);
}

// Dimmed look.

void AppIconLook::UpdateIconColor() {
    if (!m_AppInfo) return;
    // This test is false for a widget, for which the permission check below decides.
    bool dark = IsUnrunnableMRStandalone();
    if (m_AppInfo->appType() == APPType::MRWidget) {
        AppInfoProxy::WidgetUsePermissionState state{};
        dark = !AppInfoProxy::CheckWidgetUsePermission(m_AppInfo.get(), false, state);
    }
    SetIconColorToDark(dark);
}

void AppIconLook::SetIconColorToDark(bool isDark) {
    if (isDark == m_IsDark) return;
    m_IsDark = isDark;
    ++m_DarkChanges;
    engine::Ref<engine::Material> source = isDark ? m_DarkMat : m_NormalMat;
    if (!source) return;
    const engine::Color color = source->color();
    // The pictures take only the colour, since each keeps its own texture in its own material.
    if (engine::Ref<engine::Material> material = CommonMaterial()) material->SetColor(color);
    for (const engine::Ref<engine::MeshRenderer>& renderer : {m_FrontIconRenderer, m_BackgroundIconRenderer})
        if (renderer)
            if (engine::Ref<engine::Material> material = renderer->material()) material->SetColor(color);
    // The model's renderers, inactive ones included, are given the source material itself, which
    // other icons may share, so it must not be altered for one icon.
    if (m_FrontModelRoot)
        for (const engine::Ref<engine::Renderer>& renderer :
             m_FrontModelRoot->sceneObject()->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetSharedMaterial(source);
}

// Hover.

void AppIconLook::ShowHoverPreviewAndTip(bool hovered) {
    if (m_NeedShowPreview) UpdateMRIconPreview(hovered);
    if (m_NotSupportTip) {
        const bool show = hovered && IsUnrunnableMRStandalone();
        // Fetched at each showing, so the tip follows a language change.
        if (show)
            if (engine::Ref<engine::TextMesh> tip = m_NotSupportTip->GetComponentInChildren<engine::TextMesh>(true))
                tip->SetText(Localization::GetText(AppIcon::NOT_SUPPORT_TIP_KEY));
        m_NotSupportTip->SetActive(show);
    }
}

void AppIconLook::SetModelHovering(bool hovering) {
    // The name has to match AppIconFactory::FRONT_MODEL_HOVERING, the flag a front model's
    // controller reads.
    if (m_FrontModelAnim) m_FrontModelAnim->SetBool("Hovering", hovering);
}

void AppIconLook::UpdateMRIconPreview(bool show) {
    if (m_PreviewEffect) {
        m_PreviewEffect->SetActive(show);
        return;
    }
    // Made on the first hover and afterwards switched by the branch above. When nothing was found,
    // the next hover tries again.
    if (show) InitIconPreview();
}

void AppIconLook::InitIconPreview() {
    if (!m_AppInfo) return;
    // A phone application uses the template's preset; the others a preview of their own.
    if (m_AppInfo->appType() != APPType::Native) {
        const std::string name = PathPackageName();
        if (!name.empty())
            m_PreviewEffect = LoadObjectByPath(std::string(Configs::MR_ICON_PREVIEW_PATH) + name + "_preview");
    }
    // Falls back to a video when no template carries the package's name, and for a phone
    // application whose preset is absent.
    if (!m_PreviewEffect) TryCreateVideoPreviewEffect();
    if (m_PreviewEffect && m_PreviewAnchor) PlaceUnder(m_PreviewEffect, m_PreviewAnchor);
}

void AppIconLook::TryCreateVideoPreviewEffect() {
    const std::string name = PathPackageName();
    // Also covers a missing entry, for which the name is empty, so m_AppInfo can be used below.
    if (name.empty()) return;
    std::string relative = m_AppInfo->appType() == APPType::Native ? "Videos/Previews/NativeApp/preview-xxxxxx-720p.mp4"
                                                                   : "Videos/Previews/MRApp/preview-xxxxxx-720p.mp4";
    // Both strings contain xxxxxx, so find succeeds. For an MR entry, com.example.app gives
    // Videos/Previews/MRApp/preview-com.example.app-720p.mp4.
    relative.replace(relative.find("xxxxxx"), 6, name);
    const std::string path = AppIconVideoPreview::GetAbsoluteVideoPath(relative);
    if (path.empty()) return;
    m_PreviewEffect =
        LoadObjectByPath(std::string(Configs::MR_ICON_PREVIEW_PATH) + Configs::ICON_VIDEO_PREVIEW_PREFAB_NAME);
    if (!m_PreviewEffect) return;
    if (engine::Ref<AppIconVideoPreview> preview = m_PreviewEffect->GetComponentInChildren<AppIconVideoPreview>(true))
        preview->Init(path);
}

}  // namespace dirudu
