#include "apps/media/vod/CategoryFilmItemView.h"

#include <string>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/http/TextureDownloader.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/text/UITextExtension.h"

namespace dirudu {

CategoryFilmItemView::CategoryFilmItemView() = default;
CategoryFilmItemView::~CategoryFilmItemView() = default;

void CategoryFilmItemView::Start() {
    engine::Ref<CategoryFilmItemView> self(this);
    m_Subscriptions.Add(m_Btn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnClick();
    });
    m_Subscriptions.Add(m_ARInter, &ARInteractiveItem::OnHover, [self] {
        if (self) self->OnHover();
    });
    m_Subscriptions.Add(m_ARInter, &ARInteractiveItem::OnOut, [self] {
        if (self) self->OnOut();
    });
    if (m_Text) UITextExtension::SetTextWithEllipsis(m_Text, m_VodInfoItem.videoName);
}

void CategoryFilmItemView::OnDestroy() {
    m_Subscriptions.Clear();
    m_HoverInTween.Kill();
    m_Downloader.reset();
    ReleaseTexture();
}

void CategoryFilmItemView::SetItem(const VodInfoItem& item) {
    // The template sets the picture after the view is added: taken before the first film.
    if (!m_OriginTaken && m_Icon) {
        m_OriginSprite = m_Icon->sprite();
        m_OriginTaken = true;
    }
    sceneObject()->SetActive(true);
    m_VodInfoItem = item;
    if (m_Text) UITextExtension::SetTextWithEllipsis(m_Text, item.videoName);
    RequestTexture(VodViewManager::GetImageUrl(item, false));
}

void CategoryFilmItemView::RequestTexture(const std::string& textureUrl) {
    if (textureUrl.empty()) {
        // A placeholder keeps the picture shown before.
        ZVDebugger::Error("CategoryFilmItemView, url is null or empty!");
        return;
    }
    ZVDebugger::Info("CategoryFilmItemView, url = " + textureUrl);
    m_Downloader = std::make_unique<TextureDownloader>(textureUrl);
    engine::Ref<CategoryFilmItemView> self(this);
    const std::string film = m_VodInfoItem.id;
    m_Downloader->DownloadImages([self, film](bool ok, const engine::Ref<engine::Texture2D>& texture) {
        // The poster went or shows another film by now: this picture is no one's.
        if (!self || self->m_VodInfoItem.id != film) {
            if (texture) engine::Object::Destroy(texture);
            return;
        }
        if (!ok || !texture || !self->m_Icon) {
            ZVDebugger::Error("[CategoryFilmItemView] Request link texture failed!");
            if (texture) engine::Object::Destroy(texture);
            return;
        }
        self->ReleaseTexture();
        self->m_Texture = texture;
        self->m_Sprite = engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            engine::Vector2(0.5f, 0.5f));
        self->m_Icon->SetSprite(self->m_Sprite);
    });
}

void CategoryFilmItemView::ReleaseTexture() {
    if (m_Icon && m_Sprite && m_Icon->sprite() == m_Sprite) m_Icon->SetSprite(m_OriginSprite);
    if (m_Sprite) engine::Object::Destroy(m_Sprite);
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Sprite = nullptr;
    m_Texture = nullptr;
}

void CategoryFilmItemView::Recover() {
    m_Downloader.reset();
    ReleaseTexture();
    if (m_Icon) m_Icon->SetSprite(m_OriginSprite);
}

void CategoryFilmItemView::OnHover() {
    if (m_Text) m_Text->SetText(m_VodInfoItem.videoName);
    m_IsHover = true;
    if (!m_HoverInTween.IsActive()) {
        m_HoverInTween = tween::Scale(transform(), transform()->localScale() * kHoverScale, kHoverSeconds);
        m_HoverInTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
    }
    m_HoverInTween.PlayForward();
}

void CategoryFilmItemView::OnOut() {
    if (m_Text) UITextExtension::SetTextWithEllipsis(m_Text, m_VodInfoItem.videoName);
    m_IsHover = false;
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
}

void CategoryFilmItemView::Update() { JudgeDrop(); }

void CategoryFilmItemView::JudgeDrop() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchMoved = false;
        m_TouchDownPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER) && !m_TouchMoved &&
        engine::Vector2::Distance(ZVInput::GetTouch(), m_TouchDownPos) > JUDGE_TOUCH_MOVED_DISTANCE)
        m_TouchMoved = true;
    // The flag stays through the release, so the click that ends a drag opens nothing; the next
    // press starts clean.
}

void CategoryFilmItemView::OnClick() {
    if (ZVEventCenter::IsTouchScrolling() || m_VodInfoItem.id.empty() || m_TouchMoved) return;
    VodViewManager::CreateVodWindowView(transform(), m_VodInfoItem);
    if (const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView()) mainView->SetObjState(false, nullptr);
}

}  // namespace dirudu
