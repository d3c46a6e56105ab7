#pragma once
// What the observer's signals ask of the session's status panel. The panel registers how it is
// shown; while none is registered, or it cannot be shown, the signals leave the panel alone.
#include <functional>

namespace dirudu::observer {

class IStatusPanel {
public:
    virtual ~IStatusPanel() = default;
    virtual void UpdateReadyState() = 0;       // accepted, waiting for the room
    virtual void UpdateConnectingState() = 0;  // the room is up
    virtual void UpdateRecordState() = 0;  // the observer records
};

class StatusPanel {
public:
    // Shows the one panel (making it when none is open) and returns it, or null when it cannot.
    using ShowFunction = std::function<IStatusPanel*()>;

    static void SetShow(ShowFunction show);
    // The shown panel, or null. Main thread.
    static IStatusPanel* Show();
};

}  // namespace dirudu::observer
