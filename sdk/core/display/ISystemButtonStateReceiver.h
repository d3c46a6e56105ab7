#pragma once

namespace dirudu {

struct SystemButtonState;

// Takes the phone's button reports: the virtual displayer. Called on the main thread for polled
// reports and on the Android side's thread for pushed ones.
class ISystemButtonStateReceiver {
public:
    virtual ~ISystemButtonStateReceiver() = default;
    virtual void OnDataReceived(const SystemButtonState& state) = 0;
};

}  // namespace dirudu
