#include "sdk/core/ZVDevice.h"

#include <mutex>
#include <stdexcept>

#include "engine/app/Application.h"
#include "sdk/core/threading/MainThreadDispather.h"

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

void ZVDevice::Init() {
    MainThreadDispather::Initialize();
    std::shared_ptr<ZVDeviceSubsystem> device = Subsystem();
    if (!device) throw std::runtime_error("Device is not available.");
    device->Start();
}

void ZVDevice::Pause() {
    if (auto device = Subsystem()) device->Pause();
}

void ZVDevice::Resume() {
    if (auto device = Subsystem()) device->Resume();
}

void ZVDevice::Destroy() {
    if (auto device = Subsystem()) device->Stop();
}

void ZVDevice::QuitApp() { engine::Application::Quit(); }

}  // namespace dirudu
