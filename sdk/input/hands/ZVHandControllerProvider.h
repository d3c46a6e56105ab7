#pragma once

#include <array>
#include <memory>

#include "sdk/core/hands/HandState.h"
#include "sdk/input/hands/ZVHandControllerStateParser.h"
#include "sdk/input/providers/ControllerProviderBase.h"

namespace dirudu {

// The hands as the SDK's two controllers while hand tracking runs: controller 0 is the right
// hand, 1 the left; each is a connected hand controller at the hand's pointer pose whose trigger
// is a pinch with a valid pointer. The states change at most once a frame; a pause resets them.
// Main thread.
class ZVHandControllerProvider : public ControllerProviderBase {
public:
    explicit ZVHandControllerProvider(ControllerStates& states);

    int ControllerCount() const override { return 2; }
    void OnPause() override;
    void OnResume() override {}
    void Update() override;
    void OnDestroy() override {}

    // The right hand's state for index 0, the left's for any other.
    static HandState* GetHandState(int index);
    ZVHandControllerStateParser* GetZVHandControllerStateParser(int index);
    void UpdateControllerState(int index, const HandState& handState);

private:
    int m_ProcessedFrame = 0;
    std::array<std::unique_ptr<ZVHandControllerStateParser>, 2> m_StateParsers;
};

}  // namespace dirudu
