#pragma once
// The observer session's status panel in front of the wearer: connecting, connected (with a break
// button) or recording (with a stop button). While connected it watches the channel and the room
// link; any loss ends the session here half a second later. At most one exists; closing it always
// ends the wearer's part in the session. Main thread, apart from OnConnectionDismiss.
#include <cstdint>
#include <string>

#include "apps/share/observer/StatusPanel.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu::observer {

class StatusUI : public engine::Behaviour, public IStatusPanel {
public:
    static constexpr const char* TEMPLATE = "View/RecordStatus";
    static constexpr float kDismissDelay = 0.5f;
    static constexpr float kDialogSeconds = 2.0f;

    engine::Color readyColor = engine::Color::green;
    engine::Color recordColor = engine::Color::red;
    engine::Ref<engine::Image> stateImg;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Button> breakBtn;
    engine::Ref<engine::Button> stopBtn;

    static inline bool connectState = false;
    static inline bool recordState = false;

    // The one panel, made from its template when none is open; none (logged) without the template.
    static engine::Ref<StatusUI> Show();
    static void Close();
    static engine::Ref<StatusUI> Current();
    // Lets the observer's signals reach the panel.
    static void RegisterShow();

    void UpdateReadyState() override;
    void UpdateConnectingState() override;
    void UpdateRecordState() override;
    void ListenNetworkEvent();
    void UnListenNetworkEvent();
    void OnChangeUserLeaveEvent(std::uint32_t uid, bool isChannelOwner);
    // Any thread: a local stop on the main thread half a second later.
    static void OnConnectionDismiss();
    void OnBreakBtn();
    void OnClickStop();
    void OnUpdateState();
    // The recording time's text for whole seconds: "00:SS" below a minute, else "MM:SS".
    static std::string RecordingTimeText(int seconds);
    void Recenter();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetState(const engine::Color& colour, bool showBreak, bool showStop, const char* key);
    void StopFromHere(const std::string& dialogText);

    bool mListening = false;
    static inline engine::Ref<StatusUI> gInstance;
};

}  // namespace dirudu::observer
