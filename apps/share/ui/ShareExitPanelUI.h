#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The confirmation before a share channel is left: the owner is warned that the share ends for
// everyone, a guest that it leaves. Confirming leaves the channel (the owner reports the share's
// figures first) and, once left, closes the panel and tells the share facade
// "LeaveChannelCallback" with whether the shared web window is to close.
class ShareExitPanelUI : public engine::Behaviour {
public:
    static constexpr const char* LeaveChannelCallback = "LeaveChannelCallback";

    engine::Ref<engine::Button> m_CancelBtn;
    engine::Ref<engine::Button> m_EntryBtn;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_ContentText;
    engine::Ref<engine::Text> m_EntryText;

    void OpenExitPanel(bool isChannelMaster, bool closeWeb);
    void OnEntryButtonClick();
    void OnCancelButtonClick();

    bool IsChannelMaster() const { return m_IsChannelMaster; }
    bool CloseWeb() const { return m_CloseWeb; }

protected:
    void Start() override;

private:
    bool m_IsChannelMaster = false;
    bool m_CloseWeb = false;
};

}  // namespace dirudu
