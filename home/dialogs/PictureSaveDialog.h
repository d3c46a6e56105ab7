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
class PictureSaveDialog::Builder : public BaseDialogBuilder<PictureSaveDialog>,
                                   public DialogBuilderSettings<PictureSaveDialog::Builder> {
public:
    Builder& SetTitle(std::string title) {
        m_Title = std::move(title);
        return *this;
    }
    // Both texts are localisation keys.
    Builder& SetLanguageKey(bool isKey) {
        m_IsKey = isKey;
        return *this;
    }
    Builder& SetPreview(engine::Ref<engine::SceneObject> preview) {
        m_Preview = std::move(preview);
        return *this;
    }

    engine::Ref<PictureSaveDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<PictureSaveDialog>::Create;

private:
    std::string m_Title;
    bool m_IsKey = false;
    engine::Ref<engine::SceneObject> m_Preview;
};

}  // namespace dirudu
