/*
 * Drives one poster through its reuse: SetItem gives it a film and requests the picture, and
 * Recover releases the picture and restores the template's tint. Pointer events grow the poster
 * and show the full title, while Update counts the dwell that opens the shared detail card. Update
 * also tracks the touch on each frame, and OnClick relies on that result to tell a press from a
 * drag.
 */
#include "apps/media/vod/CategoryFilmItemView.h"

#include <string>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/vod/FilmItemParts.h"
#include "apps/media/vod/PublicityDetailView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    film_items::WirePointer(m_Subscriptions, this, m_ARInter, m_Btn);
    // Sets the title again from the stored film, which may have been assigned before Start ran.
    if (m_Text) UITextExtension::SetTextWithEllipsis(m_Text, m_VodInfoItem.videoName);
}

void CategoryFilmItemView::OnDestroy() {
    m_Subscriptions.Clear();
    m_HoverInTween.Kill();
    m_Picture.Release();
}

void CategoryFilmItemView::SetItem(const VodInfoItem& item) {
    // The template sets the picture after the view is added: taken before the first film.
    if (!m_OriginTaken) {
        m_Picture.SetImage(m_Icon);
        if (m_Icon) m_OriginColor = m_Icon->color();
        // Taken once: a later read could return the white set for a loaded picture instead of the
        // template's tint.
        m_OriginTaken = true;
    }
    sceneObject()->SetActive(true);
    // A picture still coming is the earlier film's.
    if (item.id != m_VodInfoItem.id) m_Picture.Cancel();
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
    engine::Ref<CategoryFilmItemView> self(this);
    // The template's tint is for the bare placeholder; a picture shows in its own colours.
    const bool asked = m_Picture.Load(
        textureUrl, [] { ZVDebugger::Error("[CategoryFilmItemView] Request link texture failed!"); },
        [self] {
            if (self && self->m_Icon) self->m_Icon->SetColor(engine::Color(1, 1, 1, 1));
        });
    // Load's return value tells whether the request was accepted; a download that fails afterwards
    // is reported through the first callback.
    if (!asked) ZVDebugger::Error("CategoryFilmItemView, DownloadImages is error!");
}

void CategoryFilmItemView::Recover() {
    m_Picture.Release();
    // A poster that was never given a film has no stored tint, so its colour is left alone.
    if (m_OriginTaken && m_Icon) m_Icon->SetColor(m_OriginColor);
}

void CategoryFilmItemView::OnHover() {
    // The full title shows while hovered; OnOut shortens it again.
    if (m_Text) m_Text->SetText(m_VodInfoItem.videoName);
    m_IsHover = true;
    film_items::GrowOnHover(m_HoverInTween, *this, kHoverScale, kHoverSeconds);
}

void CategoryFilmItemView::OnOut() {
    if (m_Text) UITextExtension::SetTextWithEllipsis(m_Text, m_VodInfoItem.videoName);
    m_IsHover = false;
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    // The card is shared between posters, so it is closed only if it still shows this poster's
    // film. Otherwise leaving this poster could close a card that another has just opened.
    if (m_PubDetailView && m_PubDetailView->IsShow() && m_PubDetailView->IsIdenticalId(m_VodInfoItem)) m_PubDetailView->SetShow(false);
}

void CategoryFilmItemView::Update() {
    // Not reset on leave: what remains of the dwell is what a later hover needs.
    if (m_IsHover && m_PubDetailView && !m_PubDetailView->IsShow() && !m_VodInfoItem.id.empty()) {
        // With a dwell of 0.9 seconds, a hover of 0.6 that ends early leaves 0.3 for the next one.
        // The time doesn't run while the card is open or for a placeholder without an id.
        m_HoverTime -= engine::Time::deltaTime();
        if (m_HoverTime <= 0.0f) {
            m_PubDetailView->RefreshDetailInfo(m_VodInfoItem);
            m_HoverTime = kDwell;
        }
    }
    // Runs whether or not the poster is hovered, so m_TouchMoved is up to date when a click
    // arrives.
    JudgeDrop();
}

void CategoryFilmItemView::JudgeDrop() { film_items::TrackTouch(m_TouchDownPos, m_TouchMoved, JUDGE_TOUCH_MOVED_DISTANCE); }

void CategoryFilmItemView::OnClick() {
    if (ZVEventCenter::IsTouchScrolling() || m_VodInfoItem.id.empty() || m_TouchMoved) return;
    film_items::OpenFilm(transform(), m_VodInfoItem);
}

}  // namespace dirudu
