/*
 * Shows one catalogue application as an icon that moves under the pointer and reacts to clicks.
 * FeedData takes the record, sets the texts and tags, and on its first run hooks up the
 * interactive item whose events lead to OnClick and OnHover. Update moves the icon root each frame
 * according to that item's hover state. OnClick compares the installed version with the record's
 * and, depending on the region, opens the application, its detail window or its store page.
 */
#include "home/icons/rurir/UICompRURirAppIcon.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

#include "android/AndroidNativeInterface.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirAppOpenFlow.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

// No value means not installed, which is different from an installed package with version code 0.
// An empty name counts as not installed.
std::optional<int> InstalledVersionCode(const std::string& packageName) {
    if (packageName.empty()) return std::nullopt;
    try {
        if (std::optional<PackageInfo> package = AndroidNativeInterface::GetAppInfo(packageName))
            return package->versionCode;
    } catch (const std::exception& error) {
        // A failed lookup is logged and treated as not installed, so the icon still gets the rest
        // of its content.
        ZVLogger::Error(std::string("[RURir] UICompRURirAppIcon GetAppInfo: ") + error.what());
    }
    return std::nullopt;
}

}  // namespace

void UICompRURirAppIcon::OnCreate() { PlaceIconRoot(); }

void UICompRURirAppIcon::PlaceIconRoot() {
    // The root may not be set yet when OnCreate runs; the call then does nothing and FeedData
    // repeats it.
    if (!m_IconRoot) return;
    m_IconRoot->SetParent(transform(), false);
    m_IconRoot->SetLocalPosition(engine::Vector3::zero);
    m_IconRoot->SetLocalRotation(engine::Quaternion::identity);
    m_IconRoot->SetLocalScale(engine::Vector3::one);
}

int UICompRURirAppIcon::ParseVersion(const std::string& version) {
    int value = 0;
    const char* begin = version.data();
    const char* end = begin + version.size();
    // from_chars does not accept a leading plus sign, so it is skipped here: "+12" gives 12.
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text has to be used up. "12" gives 12, while "1.2" stops at the point and gives 0,
    // as do an empty text and a number too large for an int.
    if (version.empty() || error != std::errc() || stop != end) {
        ZVLogger::Info("[RURir] UICompRURirAppIcon FeedData, convert version faield,version={0}", version);
        return 0;
    }
    return value;
}

bool UICompRURirAppIcon::ShowsUpdate(const RURirAppInfo& info, int installedVersionCode, bool mainland) {
    // Equal codes are no update. With 5 installed, version "7" goes on to the next test and "5"
    // ends here; an unreadable version counts as 0 and so does not lead to a tag for an installed
    // code of 0 or more.
    if (installedVersionCode >= ParseVersion(info.version)) return false;
    // Outside the mainland the record also needs an apk, and with it either a viewApk or no
    // googlePlay address.
    return mainland || (info.apk && (!info.apk->viewApk.empty() || info.googlePlay.empty()));
}

void UICompRURirAppIcon::FeedData(const std::any& data) {
    const auto* record = std::any_cast<std::shared_ptr<RURirAppInfo>>(&data);
    if (!record || !*record) return;
    appInfo = *record;
    if (txtName) txtName->SetText(appInfo->name);
    if (txtDesc) txtDesc->SetText(appInfo->introduction);
    SetIconTexture();
    const std::optional<int> installed = InstalledVersionCode(appInfo->packageName);
    if (installedTag) installedTag->SetActive(installed.has_value());
    // The update tag needs an installed version; an application that is not installed shows
    // neither tag.
    if (updateTag) updateTag->SetActive(installed && ShowsUpdate(*appInfo, *installed, SharedSettings::IsMainland()));
    // The item doubles as a mark that the handlers are in place. An icon can be fed many records,
    // and subscribing each time would run a click several times.
    if (!m_InteractiveItem && iconBtn) {
        // The template's references are set after its components were made: place the root now.
        PlaceIconRoot();
        m_InteractiveItem = iconBtn->sceneObject()->AddComponent<ARInteractiveItem>();
        engine::Ref<UICompRURirAppIcon> self(this);
        m_InteractiveItem->OnClick.Subscribe([self] {
            if (self) self->OnClick();
        });
        m_InteractiveItem->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
    }
}

void UICompRURirAppIcon::SetIconTexture() {
    if (!appInfo || !iconBtn) return;
    // A white tint leaves the picture's own colours unchanged.
    if (engine::Ref<engine::Image> image = iconBtn->GetComponent<engine::Image>()) image->SetColor(engine::Color::white);
}

void UICompRURirAppIcon::OnLoadTexture(const engine::Ref<engine::Texture2D>& texture) {
    if (!texture || !iconBtn) return;
    engine::Ref<engine::Image> image = iconBtn->GetComponent<engine::Image>();
    if (!image) return;
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
}

void UICompRURirAppIcon::CheckShakeTween() {
    // An existing tween is kept, so repeated calls do not stack shakes on the same root.
    if (m_ShakeTween || !m_IconRoot) return;
    tween::Sequence shake = tween::Sequence::Create();
    shake.Append(tween::LocalRotate(m_IconRoot, {0, 0, 1}, 0.08f).SetEase(tween::Ease::OutSine));
    shake.Append(tween::LocalRotate(m_IconRoot, engine::Vector3::zero, 0.08f).SetEase(tween::Ease::InSine));
    shake.Append(tween::LocalRotate(m_IconRoot, {0, 0, -1}, 0.08f).SetEase(tween::Ease::OutSine));
    shake.Append(tween::LocalRotate(m_IconRoot, engine::Vector3::zero, 0.08f).SetEase(tween::Ease::InSine));
    // One round swings to 1 degree, back, to -1 and back, 4 times 0.08 or 0.32 seconds, and
    // repeats without end. The random delay keeps several icons from shaking in step.
    shake.SetLoops(-1, tween::LoopType::Restart).SetEase(tween::Ease::Linear).SetAutoKill(false).SetDelay(engine::Random::Range(0.0f, 0.08f));
    shake.Pause();
    m_ShakeTween = shake;
}

void UICompRURirAppIcon::OnHover() { ZVInput::TriggerHapticVibration(0.01f, 200.0f, 0.8f); }

// While hovered with a valid hit the root follows the pointer, and when no longer hovered it
// returns to rest. Hovered without a valid hit it stays where it is, so a frame without a hit
// causes no jerk.
void UICompRURirAppIcon::Update() {
    if (!m_IconRoot || !m_IconRoot->parent()) return;
    const float delta = engine::Time::deltaTime();
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (m_InteractiveItem && m_InteractiveItem->IsHovering && hit.isValid()) {
        // The hit is measured in the parent's space, which the root's own movement does not
        // change. A point at (40, -20) gives the target (2, -1, -8).
        const engine::Vector3 p = m_IconRoot->parent()->InverseTransformPoint(hit.worldPosition);
        // The share of the way covered in this frame: at 60 frames a second 15 / 60 = 0.25. A long
        // frame of 0.1 seconds would give 1.5, and the clamp makes it 1, so the root does not
        // overshoot.
        const float t = std::clamp(delta * LerpSpeed, 0.0f, 1.0f);
        const engine::Vector3 target(p.x * HoveringDistanceRatio, p.y * HoveringDistanceRatio, HoveringOffsetZ);
        m_IconRoot->SetLocalPosition(engine::Vector3::Lerp(m_IconRoot->localPosition(), target, t));
        m_IconRoot->SetLocalScale(engine::Vector3::Lerp(m_IconRoot->localScale(), engine::Vector3::one * HoveringScale, t));
    } else if (!(m_InteractiveItem && m_InteractiveItem->IsHovering)) {
        // The way back is slower for the position than for the scale: about 0.17 against 0.25 a
        // frame at 60 frames a second.
        const float back = std::clamp(delta * LerpLowSpeed, 0.0f, 1.0f);
        const float scale = std::clamp(delta * LerpSpeed, 0.0f, 1.0f);
        m_IconRoot->SetLocalPosition(engine::Vector3::Lerp(m_IconRoot->localPosition(), engine::Vector3::zero, back));
        m_IconRoot->SetLocalScale(engine::Vector3::Lerp(m_IconRoot->localScale(), engine::Vector3::one, scale));
    }
}

void UICompRURirAppIcon::OnClick() {
    if (!appInfo) return;
    std::shared_ptr<AppInfo> installed = RURirAppOpenFlow::GetInstalledApp(appInfo->packageName);
    ZVLogger::Info("[RURir] OnClick Appicon,appinfo={0}", installed ? installed->packageName : std::string());
    std::shared_ptr<const RURirAppInfo> record = appInfo;
    if (SharedSettings::IsMainland()) {
        if (installed) {
            const int nowV = ParseVersion(appInfo->version);
            // The version comes from a second lookup that can fail on its own. It then counts as
            // 0, so any positive record version is taken as an update.
            const int installV = InstalledVersionCode(appInfo->packageName).value_or(0);
            const bool needUpdate = installV < nowV;
            ZVLogger::Info("[RURir] OnClick Appicon,installV={0},nowV={1}, needUpdate={2}",
                           {std::to_string(installV), std::to_string(nowV), std::string(needUpdate ? "True" : "False")});
            // On the mainland only an up-to-date application opens directly. A missing or older
            // one falls through to the detail window below.
            if (!needUpdate) {
                RURirAppOpenFlow::OnClickMRApp(installed, record, RURirAppOpenFlow::Variant::Icon, engine::Ref<UICompRURirAppIcon>(this));
                return;
            }
        }
        FacadeRefer::RURirFacade()->SendNotification(Constant::Event_RURirAppDetail, appInfo, "RURir");
        return;
    }
    // Elsewhere an installed application opens even if the record is newer; only a missing one
    // leads to the store page.
    if (installed) {
        RURirAppOpenFlow::OnClickMRApp(installed, record, RURirAppOpenFlow::Variant::Icon, engine::Ref<UICompRURirAppIcon>(this));
        return;
    }
    // The store page in a new browser tab: (position, scale, zoom share, address).
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        std::make_tuple(transform()->position(), engine::Vector3::one, 0.25f, appInfo->googlePlay));
}

}  // namespace dirudu
