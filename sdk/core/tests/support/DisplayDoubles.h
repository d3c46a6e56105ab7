#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/core/display/IPhoneScreenProviderFactory.h"
#include "sdk/core/display/IScreenSizeReceiver.h"
#include "sdk/core/display/ISystemButtonStateProvider.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/core/display/ZVDisplaySubsystem.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/tests/support/SessionDoubles.h"

namespace dirudu::testing {

// The display subsystem of the process, stopped, with no native display left behind: it lives for
// the process, while each test has glasses of its own.
inline void StopDisplays() {
    std::vector<ZVDisplaySubsystem*> made;
    ZVSubsystemManager::GetSubsystems(made);
    for (ZVDisplaySubsystem* subsystem : made) subsystem->Stop();
    if (const auto& native = ZVDisplaySubsystem::NativeMultiDisplay(); native && native->MultiDisplayHandle() != 0)
        native->Destroy();
}

// A phone screen provider that records what the displayer asks of it and reports on request.
class RecordingProvider : public ISystemButtonStateProvider {
public:
    RecordingProvider(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void BindReceiver(ISystemButtonStateReceiver* receiver) override {
        Receiver = receiver;
        m_Log.Add(m_Name + (receiver ? ".BindReceiver" : ".Unbind"));
    }
    void ResizeView(int width, int height) override {
        m_Log.Add(m_Name + ".ResizeView(" + std::to_string(width) + ", " + std::to_string(height) + ")");
    }
    void Release() override {
        m_Log.Add(m_Name + ".Release");
        ISystemButtonStateProvider::Release();
    }
    // What a phone report does: hands the record to the bound receiver.
    void Report(const SystemButtonState& state) const {
        if (Receiver) Receiver->OnDataReceived(state);
    }
    ISystemButtonStateReceiver* Receiver = nullptr;

private:
    CallLog& m_Log;
    std::string m_Name;
};

// The engine-drawn on-screen controller.
class RecordingController : public engine::Behaviour, public ISystemButtonStateProvider {
public:
    CallLog* Log = nullptr;
    void BindReceiver(ISystemButtonStateReceiver* receiver) override {
        Log->Add(receiver ? "controller.BindReceiver" : "controller.Unbind");
    }
};

// The application's replacement of the default provider.
class RecordingReplaceTool : public engine::Behaviour, public IPhoneScreenProviderFactory {
public:
    CallLog* Log = nullptr;
    int Made = 0;
    std::shared_ptr<RecordingProvider> Last;
    std::shared_ptr<ISystemButtonStateProvider> CreatePhoneScreenProvider() override {
        Last = std::make_shared<RecordingProvider>(*Log, "replaced" + std::to_string(++Made));
        return Last;
    }
};

// The multi-screen pointer under the displayer.
class RecordingScreenPointer : public engine::Behaviour, public IScreenSizeReceiver {
public:
    CallLog* Log = nullptr;
    void UpdateScreenSize(float width, float height) override {
        Log->Add("pointer.UpdateScreenSize(" + std::to_string(static_cast<int>(width)) + ", " +
                 std::to_string(static_cast<int>(height)) + ")");
    }
};

}  // namespace dirudu::testing
