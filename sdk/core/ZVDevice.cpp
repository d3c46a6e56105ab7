#include "sdk/core/ZVDevice.h"

#include <mutex>

namespace dirudu {

ZVEvent<ZVDevice::GlassesEventType> ZVDevice::OnGlassesStateChanged;

namespace {

struct DeviceState {
    std::mutex Lock;
    ZVDevice::Descriptor Descriptor;
    std::shared_ptr<ZVDeviceSubsystem> Subsystem;
};

DeviceState& State() {
    static DeviceState s_State;
    return s_State;
}

}  // namespace

void ZVDevice::RegisterDescriptor(Descriptor descriptor) {
    DeviceState& state = State();
    std::lock_guard lock(state.Lock);
    state.Descriptor = std::move(descriptor);
    state.Subsystem.reset();
}

std::shared_ptr<ZVDeviceSubsystem> ZVDevice::Subsystem() {
    DeviceState& state = State();
    std::lock_guard lock(state.Lock);
    if (!state.Subsystem && state.Descriptor) state.Subsystem = state.Descriptor();
    return state.Subsystem;
}

}  // namespace dirudu
