/*
 * Shows one application entry as a home icon and turns pointer events into opening, previewing or
 * dragging it. Init stores the entry and Load dresses the icon by its type: label, mark, and a
 * picture or a bundle's face. Pictures pass through ShowCommonTexture, which writes to a material
 * owned by the icon. Pointer handling depends on two switches, edit mode and the common design,
 * which decide whether a press, a click or a long press has an effect.
 */
#include "home/icons/AppIcon.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "foundation/textures/Texture2DPart.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/TextureUtility.h"
#include "home/icons/OpenAppInfoBody.h"
#include "home/icons/AppIconLabelLocalizationTarget.h"
#include "home/icons/AppIconUtility.h"
#include "home/icons/AppIconVideoPreview.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/IconShake.h"
#include "home/icons/bundles/IconBundleView.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"
#include "ui/pictures/PictureTable.h"

namespace dirudu {

namespace {

constexpr int kTilePixels = 256;

// The built-in entries (by package) and the companion application, drawn from the icon set when
// they bring no picture of their own.
const char* BuiltInPicture(const std::string& packageName) {
    // Searched in order by exact package name; a package not listed gives null, and the caller
    // then shows no built-in picture.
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

// Set-up.

AppIcon::AppIcon() : AppIconLook("AppIcon", true) {}

// An icon can be given a new entry at any time. A null entry is refused with a log line and leaves
// the current one and its look untouched.
void AppIcon::Init(std::shared_ptr<AppInfo> info) {
    if (!info) {
        engine::Debug::LogError("App info is null!");
        return;
    }
    m_AppInfo = std::move(info);
    // Raised before Load, so everything Load starts already runs under the new entry's number.
    ++m_LoadSerial;
    Load();
}

void AppIcon::Load() {
    // The template's preview is the phone applications' preset; other entries load their own.
    if (!m_PresetTaken) {
        m_PresetTaken = true;
        m_PresetPreview = m_PreviewEffect;
    }
    // Lets one icon change between types. Going from a phone application to a web entry switches
    // the preset preview off and detaches it; going back puts the remembered preset in place
    // again. A preview other than the preset is left alone for non-native entries.
    if (m_AppInfo->appType() == APPType::Native) {
        if (m_PresetPreview) m_PreviewEffect = m_PresetPreview;
    } else if (m_PreviewEffect && m_PreviewEffect == m_PresetPreview) {
        m_PreviewEffect->SetActive(false);
        m_PreviewEffect = nullptr;
    }
    UpdateLabel();
    UpdateMRMark();
    LongPressInterval = LONG_PRESS_INTERVAL;
    const APPType type = m_AppInfo->appType();
    // Types that match neither branch get just the label, mark and long-press setting from above.
    if (HasOwnPicture(type)) {
        UpdateAPPIconTexture();
    } else if (type == APPType::Bundle || type == APPType::SaveBundle) {
        // Bundles show their members, not a picture of their own.
        if (engine::Ref<IconBundleView> face = GetComponentInChildren<IconBundleView>(true)) {
            face->SetAppType(type);
            face->UpdateUI(m_AppInfo->bundle, textureSource);
        }
    }
}

void AppIcon::OnEnable() { ListenForPermissionChanges(); }

void AppIcon::OnDestroy() {
    StopListeningForPermissionChanges();
    // Stops the shake without moving it to its end, so nothing keeps turning a transform that is
    // about to go.
    if (m_ShakeTween) m_ShakeTween.Kill(false);
    // The icon may hang under its anchor: the anchor's object goes with the icon, after it.
    if (motionAnchor) engine::Object::Destroy(motionAnchor->sceneObject());
    ReleaseLook();
}

engine::Ref<IconMotionAnchor> AppIcon::GetOrCreateMotionAnchor() {
    if (motionAnchor) return motionAnchor;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(IconMotionAnchor::OBJECT_NAME);
    engine::Ref<IconMotionAnchor> anchor = object->AddComponent<IconMotionAnchor>();
    anchor->SetRelatedAppIcon(engine::Ref<AppIcon>(this));
    // Returns the member and not the local anchor: SetRelatedAppIcon is expected to have linked
    // the anchor to this icon by now.
    return motionAnchor;
}

// Works through the box collider, so an icon without one is unaffected.
void AppIcon::SetInteractable(bool interactable) {
    if (engine::Ref<engine::BoxCollider> collider = GetComponent<engine::BoxCollider>())
        collider->SetEnabled(interactable);
}

engine::Ref<engine::Texture> AppIcon::CommonIconTexture() const {
    return m_CommonMaterial ? m_CommonMaterial->mainTexture() : engine::Ref<engine::Texture>();
}

// Reads back what ShowCommonTexture wrote: a rect of x 0.25, y 0.5, width 0.25, height 0.25 is
// stored as offset (0.25, 0.5) and scale (0.25, 0.25). Before the icon has its material, the
// answer is the whole image.
engine::Rect AppIcon::CommonIconRect() const {
    if (!m_CommonMaterial) return engine::Rect(0, 0, 1, 1);
    const engine::Vector2 scale = m_CommonMaterial->mainTextureScale();
    const engine::Vector2 offset = m_CommonMaterial->mainTextureOffset();
    return engine::Rect(offset.x, offset.y, scale.x, scale.y);
}

// Label and mark.

void AppIcon::UpdateLabel() {
    if (!m_AppLabel) return;
    // A label with a localization target is given the entry and sets its own text; otherwise the
    // text is set once here.
    if (engine::Ref<AppIconLabelLocalizationTarget> target = m_AppLabel->GetComponent<AppIconLabelLocalizationTarget>()) {
        target->appInfo = m_AppInfo;
        target->UpdateLabelText();
    } else {
        // Refreshes the entry's label first, because the next line copies it.
        m_AppInfo->UpdateLocalizationLabel();
        m_AppLabel->SetText(m_AppInfo->label);
    }
    m_AppLabel->SetEnableWordWrapping(false);
    m_AppLabel->SetOverflowMode(engine::TextOverflowMode::Ellipsis);
}

// An entry without a fitting sprite hides the mark, so a reused icon does not keep the previous
// entry's. A web entry also needs a URL to be marked.
void AppIcon::UpdateMRMark() {
    if (!m_AppInfo || !m_AppMarkGo) return;
    engine::Ref<engine::Sprite> sprite;
    switch (m_AppInfo->appType()) {
        case APPType::Native: sprite = m_AppMark2DSprite; break;
        case APPType::MRStandalone: sprite = m_AppMarkMRSprite; break;
        case APPType::WebView:
            if (!m_AppInfo->url.empty()) sprite = m_AppMarkWebSprite;
            break;
        default: break;
    }
    if (sprite)
        if (engine::Ref<engine::SpriteRenderer> mark = m_AppMarkGo->GetComponent<engine::SpriteRenderer>())
            mark->SetSprite(sprite);
    m_AppMarkGo->SetActive(static_cast<bool>(sprite));
}

// Picture.

engine::Ref<engine::Material> AppIcon::CommonMaterial() {
    // The copy is made on first use and returned from then on. Callers must accept null, which
    // comes back when there is no renderer or it has no material to copy.
    if (!m_CommonIconRenderer) return nullptr;
    if (!m_CommonMaterial) {
        // The icon's own copy, destroyed with it.
        engine::Ref<engine::Material> source = m_CommonIconRenderer->sharedMaterial();
        if (!source) return nullptr;
        m_CommonMaterial = engine::Object::New<engine::Material>(source);
        m_CommonMaterial->SetName("AppIconCommon");
        // From here the renderer uses the copy, so this icon's texture, scale and offset do not
        // show on others that share the source.
        m_CommonIconRenderer->SetSharedMaterial(m_CommonMaterial);
    }
    return m_CommonMaterial;
}

void AppIcon::ShowCommonTexture(const engine::Ref<engine::Texture>& texture, const engine::Rect& rect,
                                SharedTexture keep) {
    engine::Ref<engine::Material> material = CommonMaterial();
    if (!material) return;
    material->SetMainTexture(texture);
    material->SetMainTextureScale(engine::Vector2(rect.width, rect.height));
    material->SetMainTextureOffset(engine::Vector2(rect.x, rect.y));
    // Replaced after the material has switched, so the share of the old texture is given up just
    // when it is no longer displayed. An empty keep means someone else keeps the new texture
    // alive.
    m_CommonIconHold = std::move(keep);
}

void AppIcon::UpdateAPPIconTexture() {
    ShowCommonIconRoot();
    if (m_AppInfo->appType() == APPType::WebView)
        LoadWebViewIconTexture();
    else
        SetLocalIconTexture();
}

void AppIcon::ShowLoadedCommonTexture(const SharedTexture& texture) {
    ShowCommonTexture(texture.Get(), engine::Rect(0, 0, 1, 1), texture);
}

void AppIcon::SetLocalIconTexture() {
    // Filled in by the call below and tells whether the picture is a region of a shared atlas,
    // which decides who has to hold the texture.
    bool isTextureFromGroup = false;
    const Texture2DPart part = m_AppInfo->GetIconDefaultTexture2DPart(isTextureFromGroup);
    // An atlas lives for the run; a whole image is held by the entry, and by the icon while shown.
    if (part.texture) {
        ShowCommonTexture(part.texture, part.rect, isTextureFromGroup ? SharedTexture() : m_AppInfo->m_IconTexture);
    } else if (const char* picture = BuiltInPicture(m_AppInfo->packageName)) {
        // Tiles live with the host's icon atlas, so the icon holds no share of them.
        if (engine::Ref<engine::Texture2D> tile = PictureTable::TileOf(picture, kTilePixels))
            ShowCommonTexture(tile, engine::Rect(0, 0, 1, 1), SharedTexture());
    }
    // These run whatever the lookup above found. With neither a default texture nor a built-in
    // picture, the common texture stays as it was up to this point.
    LoadCommonIconTexture();
    LoadMultiLayerIconTexture();
    LoadIconFrontModel();
    UpdateIconColor();
}

// Hover mark and preview.

void AppIcon::SetHoverMarkEnabled(bool isEnabled) {
    if (m_AppLabel && m_AppInfo) {
        // A web label makes room by growing in height at the same width and keeps its ellipsis;
        // other labels keep their box and let the text run past it.
        if (m_AppInfo->appType() == APPType::WebView) {
            if (engine::Ref<engine::RectTransform> rect = m_AppLabel->transform().As<engine::RectTransform>())
                rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, isEnabled ? WEB_LABEL_HOVER_HEIGHT : WEB_LABEL_HEIGHT));
            m_AppLabel->SetOverflowMode(engine::TextOverflowMode::Ellipsis);
        } else {
            m_AppLabel->SetOverflowMode(isEnabled ? engine::TextOverflowMode::Overflow : engine::TextOverflowMode::Ellipsis);
        }
    }
    ShowHoverPreviewAndTip(isEnabled);
}

// Edit mode and dragging.

void AppIcon::OnEnterEditorMode() { SetIconShakingEnabled(true); }
void AppIcon::OnExitEditorMode() { SetIconShakingEnabled(false); }

// The tween is made on first need and reused, so repeated changes of edit mode do not stack
// several shakes on one transform.
void AppIcon::CheckShakeTween() {
    if (m_ShakeTween) return;
    m_ShakeTween = MakeIconShake(transform(), engine::Vector3(0.0f, SHAKE_ANGLE, 0.0f), SHAKE_STEP_SECONDS, sceneObject());
}

void AppIcon::SetIconShakingEnabled(bool enabled) {
    // Needed for both directions, as stopping also acts on the tween and may come before any shake
    // was started.
    CheckShakeTween();
    if (enabled) {
        m_ShakeTween.Play();
        m_ShakeTween.Restart(true);
        return;
    }
    m_ShakeTween.Pause();
    // Pausing leaves the icon wherever the swing had brought it, so the upright pose is restored
    // by hand. Any other local scale or rotation is lost too.
    transform()->SetLocalScale(engine::Vector3::one);
    transform()->SetLocalRotation(engine::Quaternion::identity);
}

void AppIcon::OnPickedUp() {
    m_IsPickedUp = true;
    // With its collider off, the carried icon does not catch the pointer itself. OnDrop turns it
    // on again.
    SetInteractable(false);
    if (motionAnchor) motionAnchor->OnPickUp();
}

void AppIcon::OnDrop() {
    m_IsPickedUp = false;
    SetInteractable(true);
    if (motionAnchor) motionAnchor->OnDrop();
}

void AppIcon::PlayHoverSound() {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(HOVER_SOUND);
}

void AppIcon::PlayClickSound() {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(CLICK_SOUND, 1.0f, 0.0f, 1.0f, false);
}

// Pointer operations.

void AppIcon::PickUpByMediator() {
    if (IconGroupMediator* mediator = IconGroupMediator::Instance()) mediator->OnPickUpIcon(engine::Ref<AppIcon>(this));
}

bool AppIcon::Hover() {
    ARInteractiveItem::Hover();
    PlayHoverSound();
    SetHoverMarkEnabled(true);
    SetModelHovering(true);
    return true;
}

bool AppIcon::Out() {
    ARInteractiveItem::Out();
    SetHoverMarkEnabled(false);
    SetModelHovering(false);
    return true;
}

bool AppIcon::Click() {
    // A press that travelled farther than the limit since Down is a swipe, not a click, and ends
    // here before the base class hears of it. A distance equal to the limit still counts as a
    // click.
    if (engine::Vector2::Distance(ZVInput::GetTouch(), m_PressDownTouch) > JUDGE_TOUCH_MOVED_DISTANCE) return false;
    ARInteractiveItem::Click();
    // Outside edit mode a click opens the entry, provided the frame module is running. In edit
    // mode it picks the icon up, unless the common design is on.
    if (!IconGroupMediator::IsIconEditorMode()) {
        // The home frame opens the entry by its type, near the icon.
        if (mvc::Facade::HasCore("FrameModule"))
            FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_OpenAppInfo,
                                                         OpenAppInfoBody(m_AppInfo, transform()));
    } else if (!AppSettings::UseCommonDesign()) {
        // In the common design the delayed press already picked it up.
        PickUpByMediator();
    }
    return true;
}

bool AppIcon::Up() {
    ARInteractiveItem::Up();
    // Just the model's hover state ends here; the label and preview stay as they are until Out.
    SetModelHovering(false);
    return true;
}

bool AppIcon::Down() {
    ARInteractiveItem::Down();
    // Recorded on each press because Click measures the finger's travel from this point.
    m_PressDownTouch = ZVInput::GetTouch();
    if (IconGroupMediator::IsIconEditorMode() && AppSettings::UseCommonDesign()) {
        // The pick-up may run later than this call, so the handler holds its own reference and
        // checks it again in case the icon was destroyed meanwhile.
        engine::Ref<AppIcon> self(this);
        AddSafeDownEvent([self] {
            if (self) self->PickUpByMediator();
        });
    }
    return true;
}

void AppIcon::LongPress() {
    ARInteractiveItem::LongPress();
    // In this combination the press from Down already handles the pick-up, so no long-press event
    // is sent for the same gesture.
    if (AppSettings::UseCommonDesign() && IconGroupMediator::IsIconEditorMode()) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(EVENT_LONG_PRESS_ICON, std::any(), engine::Ref<AppIcon>(this));
}

}  // namespace dirudu
