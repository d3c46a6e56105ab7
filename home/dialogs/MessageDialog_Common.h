#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/MessageDialog.h"

namespace dirudu {

// The common design's timed message dialog, on its normal or its media-player background.
class MessageDialog_Common : public TimedMessageDialog {
public:
    static constexpr const char* ClassName = "MessageDialog_Common";

    engine::Ref<engine::SceneObject> m_BgOutLineObj;
    engine::Ref<engine::SceneObject> m_BgOutLineMediaObj;

    // The media outline exactly when isMedia, the normal one otherwise.
    void SetBgState(bool isMedia);

    class Builder;
};

class MessageDialog_Common::Builder : public TimedMessageBuilder<MessageDialog_Common, MessageDialog_Common::Builder> {
public:
    Builder& SetMediaPlayerState(bool isMedia) {
        m_IsMedia = isMedia;
        return *this;
    }

protected:
    void AfterAdd(const engine::Ref<MessageDialog_Common>& dialog) override {
        if (dialog) dialog->SetBgState(m_IsMedia);
    }

private:
    bool m_IsMedia = false;
};

}  // namespace dirudu
