#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "home/dialogs/AlertDialog_Common.h"

namespace dirudu {

// The alert that a snapshot or a recording was saved, into which the captured picture flies.
class PictureSaveDialog : public AlertDialog_Common {
public:
    static constexpr const char* ClassName = "PictureSaveDialog";
    static constexpr float FLIGHT_DELAY = 0.6f;
    static constexpr float FLIGHT_SECONDS = 1.0f;
    static constexpr float FLIGHT_SCALE = 0.7f;

    // 0.6 s later the image goes under the icon anchor where it stands and flies in over 1 s to
    // its middle at 0.7 of its size; not when the image is gone or the alert was closed by then.
    void SetPreviewImage(const engine::Ref<engine::SceneObject>& image);

    class Builder;
};

// Fills the alert, then adds it; no icon template: the preview takes the icon's place.
class PictureSaveDialog::Builder : public BaseDialogBuilder<PictureSaveDialog> {
public:
    Builder& SetTitle(std::string title) {
        m_Title = std::move(title);
        return *this;
    }
    Builder& SetMessage(std::string message) {
        m_Message = std::move(message);
        return *this;
    }
    // Both texts are localisation keys.
    Builder& SetLanguageKey(bool isKey) {
        m_IsKey = isKey;
        return *this;
    }
    Builder& SetAliveTimeout(float seconds) {
        m_AliveTimeout = seconds;
        return *this;
    }
    Builder& SetPreview(engine::Ref<engine::SceneObject> preview) {
        m_Preview = std::move(preview);
        return *this;
    }
    Builder& SetPriority(DialogPriority priority) {
        m_Priority = priority;
        return *this;
    }
    Builder& SetLabel(std::string label) {
        m_Label = std::move(label);
        return *this;
    }

    engine::Ref<PictureSaveDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<PictureSaveDialog>::Create;

private:
    std::string m_Title, m_Message, m_Label;
    bool m_IsKey = false;
    float m_AliveTimeout = 0.0f;
    engine::Ref<engine::SceneObject> m_Preview;
    DialogPriority m_Priority = DialogPriority::PRIORITY_0;
};

}  // namespace dirudu
