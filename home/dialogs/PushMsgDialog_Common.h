#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/AnswerDialog.h"

namespace dirudu {

class TextureDownloader;

// A message pushed by the maker's message service: title, text, a picture fetched from its URL
// and two buttons; the outlines stay as the template has them.
class PushMsgDialog_Common : public AnswerDialog {
public:
    static constexpr const char* ClassName = "PushMsgDialog_Common";
    static constexpr const char* OPEN_EVENT = "vezaruvuzer_message_open";
    static constexpr const char* CANCEL_EVENT = "vezaruvuzer_message_cancel";

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Image> m_MessageIcon;
    engine::Ref<engine::Button> m_ExitBtn;
    engine::Ref<engine::Button> m_CancelBtn;

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }

    // Each logs its event first.
    void OnClickConfirmButton() override;
    void OnClickCancelButton() override;
    // Every listener of the two buttons goes; then confirm on the exit button, cancel on the other.
    void SetBtnClick();
    // Only wires the buttons.
    void SetBgState(bool isMedia) override;

    // The picture's download goes with the view, so a picture that comes after it is dropped.
    void KeepDownload(std::shared_ptr<TextureDownloader> downloader) { m_Download = std::move(downloader); }

    class Builder;

private:
    DialogPriority m_OwnPriority = DialogPriority::PRIORITY_0;
    std::shared_ptr<TextureDownloader> m_Download;
};

// Adds the dialog, then fills it; its texts are shown as given, and the picture comes whenever its
// download completes.
class PushMsgDialog_Common::Builder : public AnswerDialogBuilder<PushMsgDialog_Common, PushMsgDialog_Common::Builder> {
public:
    // Also back to the normal background.
    Builder& SetTextContent(std::string title, std::string content, std::string iconUrl, std::string confirm,
                            std::string cancel, bool isKey) {
        m_Title = std::move(title);
        m_IconUrl = std::move(iconUrl);
        AnswerDialogBuilder::SetTextContent(std::move(content), std::move(confirm), std::move(cancel), isKey);
        return *this;
    }

    // One download of the picture for the dialog's image; an empty URL is logged and leaves the
    // template's picture.
    void RequestTexture(const std::string& url);
    // A picture that arrives after the dialog's view went is dropped.
    void OnResult_Texture(bool success, const engine::Ref<engine::Texture2D>& texture);
    // The picture, whole, in the image while it lives; a failure is logged.
    static void ShowTexture(const engine::Ref<engine::Image>& image, bool success,
                            const engine::Ref<engine::Texture2D>& texture);

protected:
    void FillDialog(PushMsgDialog_Common& dialog) override;

private:
    std::string m_Title, m_IconUrl;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<PushMsgDialog_Common> m_Dialog;
};

}  // namespace dirudu
