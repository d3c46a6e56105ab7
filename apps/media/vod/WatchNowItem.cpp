/*
 * Turns one film record into a hoverable, clickable picture. A record enters through
 * SetVodInfoItem or RefreshVodInfoItem, its image URL goes to RequestTexture, and the finished
 * download comes back in OnResult_Texture, which puts it on the content renderer's material. Start
 * wires the button's events to OnHover, OnOut and OnClick. OnHover and OnOut flip m_IsHover, which
 * decides whether Update moves the picture. Tweens run on separate transforms, and most methods
 * kill the running tween on a target before starting the next, so that two do not pull at once.
 */
#include "apps/media/vod/WatchNowItem.h"

#include <algorithm>
#include <exception>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "foundation/text/RandomHelper.h"
#include "framework/http/TextureDownloader.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVEventCenter.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// Added along z after the lean is capped, so the cap does not reduce it; negative z is the near
// side.
constexpr float kHoverLift = -0.006f;

engine::Ref<engine::Material> MaterialOf(const engine::Ref<engine::Renderer>& renderer) {
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

WatchNowItem::WatchNowItem() = default;

WatchNowItem::~WatchNowItem() {
    if (m_Texture) engine::Object::Destroy(m_Texture);
}

void WatchNowItem::Start() {
    if (m_MXButton) {
        // Without a hover anchor the button's own transform takes the hover tween.
        m_MXButton->SetHoverTween(GetHoverInTween(m_HoverAnchor ? m_HoverAnchor : m_MXButton->transform()));
        engine::Ref<WatchNowItem> self(this);
        m_MXButton->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_MXButton->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
        m_MXButton->OnClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
    if (m_ContentAnchor) {
        m_OriginPos = m_ContentAnchor->position();
        m_Scale = m_ContentAnchor->localScale();
    }
}

void WatchNowItem::SetVodInfoItem(const VodInfoItem& item) {
    sceneObject()->SetActive(true);
    m_VodInfoItem = item;
    RequestTexture(VodViewManager::GetImageUrl(item, false));
}

// Handle runs before the request, so the spring does not wait for the download; the earlier
// picture stays on the material until OnResult_Texture replaces it.
void WatchNowItem::RefreshVodInfoItem(const VodInfoItem& item) {
    sceneObject()->SetActive(true);
    m_VodInfoItem = item;
    Handle();
    RequestTexture(VodViewManager::GetImageUrl(item, false));
}

void WatchNowItem::Handle() {
    if (!m_ContentAnchor) return;
    // The start pose is set at once and the tweens lead back from it: half size to full size, and
    // 0.07 left and down to the parent's origin, both in 2 s, so that they end together.
    m_ContentAnchor->SetLocalScale(engine::Vector3::one * 0.5f);
    tween::Scale(m_ContentAnchor, 1.0f, 2.0f).SetEase(tween::Ease::OutExpo);
    m_ContentAnchor->SetLocalPosition(engine::Vector3(-0.07f, -0.07f, 0.0f));
    tween::LocalMove(m_ContentAnchor, engine::Vector3(), 2.0f).SetEase(tween::Ease::OutExpo);
}

void WatchNowItem::RequestTexture(const std::string& textureUrl) {
    if (textureUrl.empty()) {
        ZVDebugger::Error("WatchNowItem, url is null or empty!");
        return;
    }
    ZVDebugger::Info("WatchNowItem, url = " + textureUrl);
    // The catch covers making the downloader and starting it. A download that fails later is
    // reported through ok and handled in OnResult_Texture.
    try {
        m_Downloader = std::make_unique<TextureDownloader>(textureUrl);
        engine::Ref<WatchNowItem> self(this);
        m_Downloader->DownloadImages([self](bool ok, const engine::Ref<engine::Texture2D>& texture) {
            if (!self) {
                // With the poster gone nobody else would take the texture, so the callback has to
                // destroy it here.
                if (texture) engine::Object::Destroy(texture);
                return;
            }
            self->OnResult_Texture(ok, texture);
        });
    } catch (const std::exception&) {
        ZVDebugger::Error("WatchNowItem, RequestTexture is error!");
    }
}

void WatchNowItem::OnResult_Texture(bool success, const engine::Ref<engine::Texture2D>& texture) {
    const engine::Ref<engine::Material> material = MaterialOf(m_ContentRenderer);
    // On failure a delivered texture is destroyed, since m_Texture will not hold it, and the
    // picture shown before stays in place.
    if (!success || !texture || !material) {
        if (texture) engine::Object::Destroy(texture);
        ZVDebugger::Error("WatchNowItem, OnResult_Texture is error!");
        return;
    }
    // The poster owns its picture: the one it showed before goes.
    if (m_Texture && m_Texture.Get() != texture.Get()) engine::Object::Destroy(m_Texture);
    m_Texture = texture;
    material->SetMainTexture(texture);
}

void WatchNowItem::OnHover() {
    if (const engine::Ref<engine::Material> material = MaterialOf(m_ContentRenderer)) {
        // OnOut puts this colour back, so it has to be read before the material turns white.
        m_ColorAlphaValue = material->color();
        material->SetColor(engine::Color::white);
    }
    m_IsHover = true;
    if (!m_FilmName) return;
    m_FilmName->SetText(m_VodInfoItem.videoName);
    const engine::Ref<engine::Transform> title = m_FilmName->transform();
    // Scale tweens sit on the title's transform and colour tweens on the text itself, so both
    // targets need killing before the title starts over.
    tween::TweenManager::Kill(title);
    tween::TweenManager::Kill(m_FilmName);
    title->SetLocalScale(engine::Vector3::zero);
    // The title grows from nothing to m_DoScalse, 0.001 a unit: its 400 × 60 rectangle then
    // measures 0.4 × 0.06 in the parent's units.
    tween::Scale(title, m_DoScalse, 1.0f);
    m_FilmName->SetColor(engine::Color::white);
    // The near-instant tween to clear only serves as the start of the fade: its completion begins
    // the 1.2 s tween to white. The text is captured by itself and tested, as it may be gone by
    // then.
    tween::ColorTo(m_FilmName, engine::Color::clear, 0.001f).OnComplete([title = m_FilmName] {
        if (title) tween::ColorTo(title, engine::Color::white, 1.2f);
    });
}

void WatchNowItem::OnOut() {
    if (const engine::Ref<engine::Material> material = MaterialOf(m_ContentRenderer)) material->SetColor(m_ColorAlphaValue);
    m_IsHover = false;
    if (m_FilmName) {
        tween::TweenManager::Kill(m_FilmName->transform());
        tween::TweenManager::Kill(m_FilmName);
        // The title vanishes at once by scale, whatever colour its stopped fade had reached, while
        // the picture takes 2 s to settle.
        m_FilmName->transform()->SetLocalScale(engine::Vector3::zero);
    }
    ResetPictureLocalPose();
}

void WatchNowItem::OnClick() {
    // A poster that has not been given a film yet has an empty id, and its click does nothing.
    if (m_VodInfoItem.id.empty()) return;
    VodViewManager::CreateVodWindowView(m_ParentTran ? m_ParentTran : transform(), m_VodInfoItem);
    if (const engine::Ref<LiveProgramMainView>& main = VodViewManager::LiveMainView()) main->SetObjState(false, nullptr);
}

void WatchNowItem::Update() {
    if (m_IsHover) UpdatePictureLocalPositionAccordingToHit();
}

void WatchNowItem::UpdatePictureLocalPositionAccordingToHit() {
    if (!m_PictureAnchor) return;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    // Without a valid hit the last tween runs on toward its old target; only OnOut sends the
    // picture home.
    if (!hit.isValid()) return;
    const engine::Vector3 p = m_PictureAnchor->InverseTransformPoint(hit.worldPosition);
    // A hit 0.05 from the anchor's origin gives 0.05 * 0.15 = 0.0075; from about 0.133 on, the cap
    // of 0.02 holds. For p = (0.04, 0.03, 0) the target is (0.006, 0.0045, -0.006).
    const float lean = std::min(p.Magnitude() * SlightlyMoveMasSensitivity, SlightlyMoveMasDistance);
    const engine::Vector3 to = p.Normalized() * lean + engine::Vector3(0.0f, 0.0f, kHoverLift);
    // This runs each hovered frame, so the tween is replaced each time: the target follows the
    // pointer, and the easing starts again from where the picture is now.
    tween::TweenManager::Kill(m_PictureAnchor);
    tween::LocalMove(m_PictureAnchor, to, 1.0f).SetEase(tween::Ease::OutExpo);
    tween::TweenManager::Kill(transform());
    tween::Scale(transform(), 1.1f, 1.0f).SetEase(tween::Ease::OutExpo);
}

void WatchNowItem::ResetPictureLocalPose() {
    if (m_PictureAnchor) {
        tween::TweenManager::Kill(m_PictureAnchor);
        tween::LocalMove(m_PictureAnchor, engine::Vector3(), 2.0f).SetEase(tween::Ease::OutExpo);
    }
    // The growth to 1.1 sits on the poster's own transform, not on the picture anchor, so it is
    // undone even where there is no picture anchor.
    tween::TweenManager::Kill(transform());
    tween::Scale(transform(), 1.0f, 2.0f).SetEase(tween::Ease::OutExpo);
}

void WatchNowItem::MoveContentAnchorToParent(float minDuration, float maxDuration) {
    if (!m_ContentAnchor) return;
    static RandomHelper random;  // main thread only
    // The result lies between the two durations whichever is larger: for 1.0 and 2.0, a draw of
    // 0.25 gives 1.25 s. The generator is static, so posters draw from one sequence and land at
    // different times.
    const float duration = minDuration + static_cast<float>(random.GetRandomDouble()) * (maxDuration - minDuration);
    tween::TweenManager::Kill(m_ContentAnchor);
    tween::LocalMove(m_ContentAnchor, engine::Vector3(), duration).SetEase(tween::Ease::OutExpo);
    // Sharing the duration makes the turn end together with the move.
    tween::LocalRotateQuaternion(m_ContentAnchor, engine::Quaternion::identity, duration);
}

}  // namespace dirudu
