#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/messages/MessageHandler.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;

// The home side of a share: hears the share panel's requests and keeps the channel of the
// content being shared. The share panel itself and the channel's exit panel are not there: the
// requests are logged and the exit panel only holds the shared window still.
class ScreenShareMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ScreenShareMediator";
    static constexpr const char* OpenShareInputPanel = "OpenShareInputPanel";
    static constexpr const char* NotSufficeShareCondition = "NotSufficeShareCondition";
    static constexpr const char* EVENT_START_SHARE = "EVENT_START_SHARE";

    ScreenShareMediator() : mvc::Mediator(NAME) {}

    // The shared content's channel; not owned, none before a share request.
    MessageHandler* m_WidgetContentHandler = nullptr;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    // "EVENT_START_SHARE" to the shared content when web pages are shared.
    void SendShareMessage();
    // Once: the shared window stops taking the laser while the exit panel stands.
    void OpenExitPanel(bool closeWeb, const engine::Ref<MovableWidget>& widget, const std::string& packageName);
    // The shared window takes the laser again.
    void CloseExitPanel();
    bool IsExitPanelOpen() const { return m_ExitPanelOpen; }

private:
    bool m_ExitPanelOpen = false;
    engine::Ref<MovableWidget> m_HeldWidget;
};

}  // namespace dirudu
