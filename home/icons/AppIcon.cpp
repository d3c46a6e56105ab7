#include "home/icons/AppIcon.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/Texture2DPart.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIconUtility.h"
#include "ui/pictures/PictureTable.h"

namespace dirudu {

namespace {

constexpr int kTilePixels = 256;

// The built-in entries (by package) and the companion application, drawn from the icon set when
// they bring no picture of their own.
const char* BuiltInPicture(const std::string& packageName) {
    static const std::pair<const char*, const char*> pictures[] = {
        {"PhotoWidgetContent", "app_photos"},      {"LiveWindowWidgetContent", "app_tv"},
        {"BicycleWidgetContent", "app_riding"},    {"RURirWidgetContent", "app_catalogue"},
        {"TutorialWidgetContent", "app_tutorial"}, {"ai.zelvo.dirudu.space", "app_companion"},
        {"ai.zelvo.dirudu.universal", "app_companion"}};
    for (const auto& [package, picture] : pictures)
        if (packageName == package) return picture;
    return nullptr;
}

}  // namespace

void AppIcon::Init(std::shared_ptr<AppInfo> info) {
    if (!info) {
        engine::Debug::LogError("App info is null!");
        return;
    }
    m_AppInfo = std::move(info);
    ++m_LoadSerial;
    Load();
}

void AppIcon::SetInteractable(bool interactable) {
    if (engine::Ref<engine::BoxCollider> collider = GetComponent<engine::BoxCollider>())
        collider->SetEnabled(interactable);
}

engine::Ref<engine::Texture> AppIcon::CommonIconTexture() const {
    return m_CommonMaterial ? m_CommonMaterial->mainTexture() : engine::Ref<engine::Texture>();
}

engine::Rect AppIcon::CommonIconRect() const {
    if (!m_CommonMaterial) return engine::Rect(0, 0, 1, 1);
    const engine::Vector2 scale = m_CommonMaterial->mainTextureScale();
    const engine::Vector2 offset = m_CommonMaterial->mainTextureOffset();
    return engine::Rect(offset.x, offset.y, scale.x, scale.y);
}

void AppIcon::OnDestroy() {
    // The renderer destroys its own material; the picture is let go with the icon.
    m_ShownTexture = {};
}

void AppIcon::Load() {
    UpdateLabel();
    switch (m_AppInfo->appType()) {
        case APPType::Native:
        case APPType::MRStandalone:
        case APPType::MRWidget:
        case APPType::SimulateNative:
        case APPType::WebView: UpdateAPPIconTexture(); break;
        default: break;  // bundles show their members, not a picture of their own
    }
}

void AppIcon::UpdateLabel() {
    if (!m_AppLabel) return;
    m_AppInfo->UpdateLocalizationLabel();
    m_AppLabel->SetText(m_AppInfo->label);
}

void AppIcon::UpdateAPPIconTexture() {
    if (m_CommonIconRoot) m_CommonIconRoot->sceneObject()->SetActive(true);
    if (m_AppInfo->appType() != APPType::WebView) {
        SetLocalIconTexture();
        return;
    }
    // The callback holds the entry, so it outlives the load it started.
    m_AppInfo->LoadWebViewTexture([self = engine::Ref<AppIcon>(this), serial = m_LoadSerial,
                                   entry = m_AppInfo](const SharedTexture& texture) {
        if (!self || self->m_LoadSerial != serial || !texture) return;
        self->ShowTexture(texture.Get(), engine::Rect(0, 0, 1, 1), texture);
    });
}

void AppIcon::SetLocalIconTexture() {
    bool isTextureFromGroup = false;
    const Texture2DPart part = m_AppInfo->GetIconDefaultTexture2DPart(isTextureFromGroup);
    // An atlas lives for the run; a whole image is held by the entry, and by the icon while shown.
    if (part.texture) {
        ShowTexture(part.texture, part.rect, isTextureFromGroup ? SharedTexture() : m_AppInfo->m_IconTexture);
    } else if (const char* picture = BuiltInPicture(m_AppInfo->packageName)) {
        // Tiles live with the host's icon atlas, so the icon holds no share of them.
        if (engine::Ref<engine::Texture2D> tile = PictureTable::TileOf(picture, kTilePixels))
            ShowTexture(tile, engine::Rect(0, 0, 1, 1), SharedTexture());
    }
    LoadCommonIconTexture();
}

void AppIcon::LoadCommonIconTexture() {
    AppIconUtility::LoadIconTexture(*m_AppInfo, [self = engine::Ref<AppIcon>(this), serial = m_LoadSerial,
                                                 entry = m_AppInfo](const SharedTexture& texture) {
        if (!self || self->m_LoadSerial != serial || !texture) return;
        self->ShowTexture(texture.Get(), engine::Rect(0, 0, 1, 1), texture);
    });
}

void AppIcon::ShowTexture(const engine::Ref<engine::Texture>& texture, const engine::Rect& rect, SharedTexture keep) {
    engine::Ref<engine::Material> material = CommonMaterial();
    if (!material) return;
    material->SetMainTexture(texture);
    material->SetMainTextureScale(engine::Vector2(rect.width, rect.height));
    material->SetMainTextureOffset(engine::Vector2(rect.x, rect.y));
    m_ShownTexture = std::move(keep);
}

engine::Ref<engine::Material> AppIcon::CommonMaterial() {
    if (!m_CommonMaterial && m_CommonIconRenderer) m_CommonMaterial = m_CommonIconRenderer->material();
    return m_CommonMaterial;
}

}  // namespace dirudu
