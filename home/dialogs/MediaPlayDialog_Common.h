#pragma once

#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/AnswerDialog.h"

namespace dirudu {

// The question of screen sharing and the television window, its buttons wired here rather than in
// its template; its texts are shown as given.
class MediaPlayDialog_Common : public AnswerDialog {
public:
    static constexpr const char* ClassName = "MediaPlayDialog_Common";

    engine::Ref<engine::Button> m_ExitBtn;
    engine::Ref<engine::Button> m_CancelBtn;

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }

    // Every listener of the two buttons goes; then confirm on the exit button, cancel on the other.
    void SetBtnClick();
    // The buttons wired, then the outlines.
    void SetBgState(bool isMedia) override;

    class Builder;

private:
    DialogPriority m_OwnPriority = DialogPriority::PRIORITY_8;
};

// Adds the dialog, then fills it; the key flag is accepted and the texts are shown as given.
class MediaPlayDialog_Common::Builder : public AnswerDialogBuilder<MediaPlayDialog_Common, MediaPlayDialog_Common::Builder> {
protected:
    void FillDialog(MediaPlayDialog_Common& dialog) override {
        AnswerDialog::Content content = m_Content;
        content.isKey = false;
        dialog.Fill(content);
    }
};

// The question with an icon and a title (a share invitation, for one).
class MediaPlayWithIconDialog_Common : public AnswerDialog {
public:
    static constexpr const char* ClassName = "MediaPlayWithIconDialog_Common";

    engine::Ref<engine::Transform> m_IconAnchor;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::SceneObject> m_IconObject;
    std::string m_IconPath;

    // The icon template of the path, in place of one of another path.
    void SetIcon(const std::string& path);

    class Builder;
};

class MediaPlayWithIconDialog_Common::Builder
    : public AnswerDialogBuilder<MediaPlayWithIconDialog_Common, MediaPlayWithIconDialog_Common::Builder> {
public:
    // Its callers always give an icon template.
    Builder& SetIcon(std::string path) {
        m_IconPath = std::move(path);
        return *this;
    }
    // Also back to the normal background.
    Builder& SetTextContent(std::string title, std::string message, std::string confirm, std::string cancel, bool isKey) {
        m_Title = std::move(title);
        AnswerDialogBuilder::SetTextContent(std::move(message), std::move(confirm), std::move(cancel), isKey);
        return *this;
    }

protected:
    void FillDialog(MediaPlayWithIconDialog_Common& dialog) override;

private:
    std::string m_IconPath, m_Title;
};

}  // namespace dirudu
