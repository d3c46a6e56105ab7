/*
 * Shows a pushed message, logs which button answered it and fetches its picture. The builder's
 * FillDialog sets the texts and starts the download, whose result reaches the image through
 * ShowTexture, possibly long after the builder is gone. The dialog holds the downloader, and the
 * callback holds only the image, so neither needs the builder.
 */
#include "home/dialogs/PushMsgDialog_Common.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/http/TextureDownloader.h"

namespace dirudu {

namespace {

// Without an analytics system the event is dropped, and the button still does its work.
void LogEvent(const char* name) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name);
}

}  // namespace

void PushMsgDialog_Common::OnClickConfirmButton() {
    // The check comes before the logging, so a second press on a dialog no longer shown does not
    // count the event twice.
    if (!IsShown()) return;
    LogEvent(OPEN_EVENT);
    AnswerDialog::OnClickConfirmButton();
}

void PushMsgDialog_Common::OnClickCancelButton() {
    if (!IsShown()) return;
    LogEvent(CANCEL_EVENT);
    AnswerDialog::OnClickCancelButton();
}

void PushMsgDialog_Common::SetBtnClick() { WireButtons(m_ExitBtn, m_CancelBtn); }

void PushMsgDialog_Common::SetBgState(bool /*isMedia*/) { SetBtnClick(); }

using Builder = PushMsgDialog_Common::Builder;

void Builder::FillDialog(PushMsgDialog_Common& dialog) {
    m_Dialog = engine::Ref<PushMsgDialog_Common>(&dialog);
    // The pushed texts are shown as they came.
    AnswerDialog::Content content = m_Content;
    // Overrides the isKey given to SetTextContent, on a copy, so the builder's own content keeps
    // its flag.
    content.isKey = false;
    if (dialog.m_Title) dialog.m_Title->SetText(m_Title);
    if (dialog.m_Message) dialog.m_Message->SetText(content.message);
    // The image and m_Dialog must be set before RequestTexture: the callback copies the image, and
    // the dialog receives the downloader.
    m_Icon = dialog.m_MessageIcon;
    RequestTexture(m_IconUrl);
    dialog.Fill(content);
}

void Builder::RequestTexture(const std::string& url) {
    if (url.empty()) {
        ZVLogger::Error("PushMsgDialog_Common, url is null or empty!");
        return;
    }
    ZVLogger::Info("PushMsgDialog_Common, url = " + url);
    try {
        auto downloader = std::make_shared<TextureDownloader>(url);
        // The builder is gone by the time the picture comes; the image is what it goes to.
        downloader->DownloadImages([image = m_Icon](bool success, const engine::Ref<engine::Texture2D>& texture) {
            ShowTexture(image, success, texture);
        });
        // The local pointer ends with this block, so the dialog's copy is what holds the
        // downloader from here on. A later request replaces the one kept before.
        if (m_Dialog) m_Dialog->KeepDownload(std::move(downloader));
    } catch (const std::exception& error) {
        ZVLogger::Error("PushMsgDialog_Common, RequestTexture is error!");
        ZVLogger::Error(error.what());
    }
}

// Uses the image that FillDialog stored; before that there is none, and the picture is dropped.
void Builder::OnResult_Texture(bool success, const engine::Ref<engine::Texture2D>& texture) {
    ShowTexture(m_Icon, success, texture);
}

void Builder::ShowTexture(const engine::Ref<engine::Image>& image, bool success, const engine::Ref<engine::Texture2D>& texture) {
    // Failure is tested before the image, so a failed download is logged even when the image is
    // already gone.
    if (!success || !texture) {
        engine::Debug::LogError("[PushMsgDialog_Common] Request link texture failed!");
        return;
    }
    if (!image) return;
    // The rectangle covers the full texture, so one of 256 by 128 gives (0, 0, 256, 128), with the
    // pivot in its middle.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
}

}  // namespace dirudu
