/*
 * Fills the detail panel from one application record and shows the buttons that fit the
 * application's state. FeedData writes the texts and starts a picture download that ends in
 * ShowIcon. Initialized sets up a showing and passes its state to UpdateBtnState, which turns it
 * into visible buttons. UpdateProcess and UpdateTip change only the progress and the tip text, so
 * they can be called again and again without touching the buttons.
 */
#include "home/icons/rurir/UICompAppDetail.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/text/StringUtility.h"
#include "framework/http/TextureDownloader.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirLocalization.h"

namespace dirudu {

namespace {

std::string Labelled(const char* key, const std::string& value) {
    return StringUtility::Format("{0}: {1}", RURirLocalization::GetText(key), value);
}

void Reveal(const engine::Ref<engine::Button>& button) {
    if (button) button->sceneObject()->SetActive(true);
}

}  // namespace

UICompAppDetail::UICompAppDetail() = default;
UICompAppDetail::~UICompAppDetail() = default;

void UICompAppDetail::OnDestroy() {
    // The running download is dropped before the texture goes. The panel owns iconTexture from
    // ShowIcon on, so it has to destroy it itself.
    m_IconDownloader.reset();
    if (iconTexture) engine::Object::Destroy(iconTexture);
    iconTexture = nullptr;
}

void UICompAppDetail::FeedData(const std::any& data) {
    std::shared_ptr<const RURirAppInfo> info;
    // any_cast matches the exact type, so a pointer to a mutable and one to a const record are two
    // separate cases. Other data, or a null record, leaves the panel as it was.
    if (const auto* record = std::any_cast<std::shared_ptr<RURirAppInfo>>(&data)) info = *record;
    else if (const auto* constRecord = std::any_cast<std::shared_ptr<const RURirAppInfo>>(&data)) info = *constRecord;
    if (!info) return;
    if (appTitleTxt) appTitleTxt->SetText(info->name);
    if (appAuthorTxt) appAuthorTxt->SetText(Labelled("rurir_detail_author", info->developer));
    // A record without an apk still gets its size label, with nothing after the colon.
    if (appSizeTxt) appSizeTxt->SetText(Labelled("rurir_detail_size", info->apk ? info->apk->size : std::string()));
    if (appReleaseDateTxt) appReleaseDateTxt->SetText(Labelled("rurir_detail_date", info->updateTime));
    if (info->appIconUrl.empty()) return;
    // A newer record's picture replaces a download still running for the last one.
    m_IconDownloader = std::make_unique<TextureDownloader>(info->appIconUrl);
    engine::Ref<UICompAppDetail> self(this);
    m_IconDownloader->DownloadImages([self](bool ok, const engine::Ref<engine::Texture2D>& texture) {
        // A failed download leaves the picture it had.
        if (self && ok && texture) self->ShowIcon(texture);
    });
}

void UICompAppDetail::ShowIcon(const engine::Ref<engine::Texture2D>& texture) {
    // The same texture may come in twice; destroying it then would take away the picture about to
    // be shown.
    if (iconTexture && iconTexture != texture) engine::Object::Destroy(iconTexture);
    iconTexture = texture;
    if (!iconSprite) return;
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    iconSprite->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
    iconSprite->SetColor(engine::Color::white);
}

void UICompAppDetail::Initialized(int state, bool needUpdate) {
    // Handlers from an earlier showing would otherwise run again for this one. A caller therefore
    // adds its own after this call, not before.
    for (const engine::Ref<engine::Button>& button : {getBtn, installBtn, updateBtn, cancelBtn, resumeBtn, openBtn})
        if (button) button->onClick().RemoveAllListeners();
    UpdateBtnState(state);
    UpdateTip("");
    btnState = state;
    m_NeedUpdate = needUpdate;
    if (processImg) processImg->SetColor(downloadingColor);
}

void UICompAppDetail::HideBtns() {
    // This hides the tip and progress bar too, since downloadTip is one of these children.
    if (!btnsParent) return;
    for (int i = 0; i < btnsParent->childCount(); ++i) btnsParent->GetChild(i)->sceneObject()->SetActive(false);
}

// Each state starts with everything hidden and then reveals its own parts, so a state that needs
// downloadTip must switch it on again. An unknown state leaves nothing visible. The state is not
// stored in btnState, which lets SetDefaultBtnState go back to the one Initialized was given.
void UICompAppDetail::UpdateBtnState(int state) {
    HideBtns();
    switch (state) {
    case STATE_GET:
        Reveal(getBtn);
        break;
    case STATE_INSTALL:
        Reveal(installBtn);
        break;
    case STATE_RESUME:
        Reveal(resumeBtn);
        if (downloadTip) downloadTip->SetActive(true);
        if (processImg) processImg->SetColor(faieldColor);
        break;
    case STATE_DOWNLOADING:
        Reveal(downloadingBtn);
        Reveal(cancelBtn);
        if (downloadTip) downloadTip->SetActive(true);
        if (processImg) processImg->SetColor(downloadingColor);
        break;
    case STATE_UPDATE:
        Reveal(updateBtn);
        Reveal(openBtn);
        break;
    case STATE_OPEN:
        Reveal(openBtn);
        break;
    default:
        break;
    }
}

void UICompAppDetail::SetDefaultBtnState() {
    // Downloading is no state to fall back to: with btnState 3 the panel shows update (4) if
    // m_NeedUpdate is set, otherwise get (0).
    if (btnState == STATE_DOWNLOADING) UpdateBtnState(m_NeedUpdate ? STATE_UPDATE : STATE_GET);
    else UpdateBtnState(btnState);
}

// Takes a share from 0 to 1: 0.456 fills 0.456 of the bar and reads "46%".
void UICompAppDetail::UpdateProcess(float progress) {
    if (processImg) processImg->SetFillAmount(progress);
    if (processTxt) processTxt->SetText(StringUtility::Format("{0:F0}", progress * 100.0f) + "%");
}

void UICompAppDetail::UpdateTip(const std::string& text) {
    if (downloadingTipTxt) downloadingTipTxt->SetText(text);
}

}  // namespace dirudu
