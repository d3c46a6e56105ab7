#include "sdk/core/ZVVirtualDisplayer.h"

#include <atomic>
#include <exception>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/display/IPhoneScreenProviderFactory.h"
#include "sdk/core/display/IScreenSizeReceiver.h"
#include "sdk/core/display/ISystemButtonStateProvider.h"
#include "sdk/core/display/PhoneScreenProviders.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/core/display/ZVDisplaySubsystem.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

ZVEvent<int, int> ZVVirtualDisplayer::OnDisplayScreenChangedEvent;

namespace {

std::atomic<bool> s_RunInBackground{true};

struct SharedButtonState {
    std::mutex Lock;
    SystemInputState State;
};

SharedButtonState& Shared() {
    static SharedButtonState s_Shared;
    return s_Shared;
}

// The scene's replacement of the default phone screen provider, or nullptr.
IPhoneScreenProviderFactory* FindReplaceTool() {
    for (const engine::Ref<engine::Behaviour>& behaviour : engine::Object::FindObjectsOfType<engine::Behaviour>())
        if (auto* tool = dynamic_cast<IPhoneScreenProviderFactory*>(behaviour.Get())) return tool;
    return nullptr;
}

}  // namespace

ZVVirtualDisplayer::LockedSystemButtonState ZVVirtualDisplayer::SystemButtonState() {
    return LockedSystemButtonState(Shared().Lock, Shared().State);
}

bool ZVVirtualDisplayer::RunInBackground() { return s_RunInBackground.load(); }

void ZVVirtualDisplayer::SetRunInBackground(bool value) { s_RunInBackground.store(value); }

ZVVirtualDisplayer::ZVVirtualDisplayer() {
    // Read when the component is added, after its construction; a new host forgets the orders.
    engine::ExecutionOrder::Set<ZVVirtualDisplayer>(NativeConstants::ZVVIRTUALDISPLAY_ORDER);
}

ZVVirtualDisplayer::DisplayMode ZVVirtualDisplayer::displayMode() {
    engine::Ref<ZVVirtualDisplayer> instance = Instance();
    return instance ? instance->m_DisplayMode : DisplayMode::AndroidNative;
}

ZVDisplaySubsystem* ZVVirtualDisplayer::Subsystem() {
    if (m_Subsystem) return m_Subsystem;
    std::vector<ZVDisplaySubsystemDescriptor*> descriptors;
    ZVSubsystemManager::GetSubsystemDescriptors(descriptors);
    ZVDisplaySubsystemDescriptor* chosen = nullptr;
    for (ZVDisplaySubsystemDescriptor* descriptor : descriptors)
        if (descriptor->id() == ZVDisplaySubsystemDescriptor::Name) chosen = descriptor;
    if (chosen) m_Subsystem = chosen->Create();
    return m_Subsystem;
}

// ------------------------------------------------------------------ lifecycle

void ZVVirtualDisplayer::Awake() {
    // A duplicate is gone when this returns false.
    AwakeSingleton();
}

void ZVVirtualDisplayer::Start() {
    if (isDirty) return;
    CreateDisplay();
}

void ZVVirtualDisplayer::CreateDisplay() {
    if (m_IsInitialized) return;
    ZVDebugger::Info("[ZVVirtualDisplayer] Create display.");
    try {
        ZVDevice::Init();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[ZVVirtualDisplayer] ZVDevice init error:") + error.what());
        throw;
    }
    if (ZVDisplaySubsystem* subsystem = Subsystem()) {
        subsystem->ListenMainScrResolutionChanged(&ZVVirtualDisplayer::OnDisplayResolutionChanged);
        subsystem->Start();
    } else {
        ZVDebugger::Error("[ZVVirtualDisplayer] There is no display subsystem.");
    }

    std::shared_ptr<ISystemButtonStateProvider> provider;
    if (!m_VirtualController) {
        if (IPhoneScreenProviderFactory* tool = FindReplaceTool()) {
            ZVDebugger::Info("[ZVVirtualDisplayer] Use replayced phone sceen provider.");
            provider = tool->CreatePhoneScreenProvider();
        } else {
            ZVDebugger::Info("[ZVVirtualDisplayer] Use default phone sceen provider.");
            provider = PhoneScreenProviders::NewDefault();
        }
    }
    BindVirtualDisplayProvider(std::move(provider));

    ZVSessionManager::Instance().SetVirtualDisplayer(engine::Ref<engine::Behaviour>(this));
    ZVDebugger::Info("[ZVVirtualDisplayer] Initialize");
    m_IsInitialized = true;
    OnMultiDisplayInitialized.Invoke();
}

void ZVVirtualDisplayer::Pause() {
    if (!m_IsInitialized) return;
    if (ZVDisplaySubsystem* subsystem = Subsystem()) subsystem->Pause();
}

void ZVVirtualDisplayer::Resume() {
    if (!m_IsInitialized) return;
    if (ZVDisplaySubsystem* subsystem = Subsystem()) subsystem->Resume();
}

bool ZVVirtualDisplayer::IsDisplayRunning() const { return m_Subsystem && m_Subsystem->running(); }

void ZVVirtualDisplayer::Stop() {
    // Nothing to stop when no display was ever made.
    if (m_Subsystem) m_Subsystem->Stop();
}

void ZVVirtualDisplayer::OnApplicationPause(bool paused) {
    if (isDirty || !m_IsInitialized) return;
    if (!RunInBackground()) {
        if (paused) ZVDevice::ForceKill(true);
        return;
    }
    if (paused) {
        Pause();
    } else {
        Resume();
    }
}

void ZVVirtualDisplayer::OnDestroy() {
    if (isDirty) return;
    DestroySingleton();
    // The provider may report from another thread: it must be done before this goes.
    ReleaseProvider();
    Stop();
}

// ------------------------------------------------------------------ providers

void ZVVirtualDisplayer::BindVirtualDisplayProvider(std::shared_ptr<ISystemButtonStateProvider> provider) {
    if (BoundProvider()) return;
    ISystemButtonStateProvider* bound = nullptr;
    if (provider && !m_VirtualController && engine::Application::platform() == engine::RuntimePlatform::Android) {
        m_ISystemButtonStateProvider = std::move(provider);
        bound = m_ISystemButtonStateProvider.get();
        m_DisplayMode = DisplayMode::AndroidNative;
        ZVDebugger::Info("[ZVVirtualDisplayer] Bind android native controller");
    } else {
        // A provider not taken stops with its last reference, here.
        if (provider) provider->Release();
        m_DisplayMode = DisplayMode::EngineDrawn;
        transform()->SetPosition(engine::Vector3(99999, 99999, 99999));
        bound = dynamic_cast<ISystemButtonStateProvider*>(m_VirtualController.Get());
        if (bound) m_BoundController = m_VirtualController;
        ZVDebugger::Info("[ZVVirtualDisplayer] Bind engine drawn controller");
        // The displayer renders the phone screen itself, at its own rate.
        if (m_UICamera) m_UICamera->SetEnabled(false);
    }
    if (bound) bound->BindReceiver(this);
}

void ZVVirtualDisplayer::SwitchNativeVirtualDisplayProvider(std::shared_ptr<ISystemButtonStateProvider> provider) {
    ReleaseProvider();
    BindVirtualDisplayProvider(std::move(provider));
}

void ZVVirtualDisplayer::SwitchToNativeTouchPad() {
    IPhoneScreenProviderFactory* tool = FindReplaceTool();
    if (!tool) return;
    ZVDebugger::Info("[ZVVirtualDisplayer] Use replayced phone sceen provider.");
    ReleaseProvider();
    BindVirtualDisplayProvider(tool->CreatePhoneScreenProvider());
}

ISystemButtonStateProvider* ZVVirtualDisplayer::BoundProvider() const {
    if (m_BoundController) return dynamic_cast<ISystemButtonStateProvider*>(m_BoundController.Get());
    return m_ISystemButtonStateProvider.get();
}

void ZVVirtualDisplayer::ReleaseProvider() {
    if (ISystemButtonStateProvider* bound = BoundProvider()) bound->Release();
    m_ISystemButtonStateProvider.reset();
    m_BoundController = {};
}

void ZVVirtualDisplayer::OnDataReceived(const dirudu::SystemButtonState& state) {
    LockedSystemButtonState shared = SystemButtonState();
    state.TransformTo(*shared);
}

// ------------------------------------------------------------------ per frame and display size

void ZVVirtualDisplayer::Update() {
    if (!m_IsInitialized || m_DisplayMode != DisplayMode::EngineDrawn) return;
    ZVDisplaySubsystem* subsystem = Subsystem();
    if (!subsystem || !subsystem->running()) return;
    m_CurrentTime += engine::Time::deltaTime();
    if (VirtualDisplayFPS <= 0 || m_CurrentTime <= 1.0f / static_cast<float>(VirtualDisplayFPS)) return;
    m_CurrentTime = 0;
    if (m_UICamera) m_UICamera->Render();
}

void ZVVirtualDisplayer::UpdateResolution(float width, float height) {
    for (const engine::Ref<engine::Behaviour>& behaviour : GetComponentsInChildren<engine::Behaviour>(true)) {
        if (auto* pointer = dynamic_cast<IScreenSizeReceiver*>(behaviour.Get())) {
            pointer->UpdateScreenSize(width, height);
            break;
        }
    }
    if (ISystemButtonStateProvider* provider = BoundProvider())
        provider->ResizeView(static_cast<int>(width), static_cast<int>(height));
}

void ZVVirtualDisplayer::OnDisplayResolutionChanged(std::int32_t width, std::int32_t height) {
    ZVDebugger::Info("[ZVVirtualDisplayer] Display resolution changed width:{0} height:{1}", width, height);
    MainThreadDispather::QueueOnMainThread([width, height] {
        if (engine::Ref<ZVVirtualDisplayer> displayer = Inst())
            displayer->UpdateResolution(static_cast<float>(width), static_cast<float>(height));
        OnDisplayScreenChangedEvent.Invoke(width, height);
    });
}

}  // namespace dirudu
