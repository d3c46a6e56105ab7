#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"
#include "sdk/core/display/SystemInputState.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"
#include "sdk/core/threading/SingletonBehaviour.h"

namespace dirudu {

class ISystemButtonStateProvider;
class ZVDisplaySubsystem;

// The phone side of the glasses, a scene singleton: it starts the display subsystem, follows the
// size of the phone's main display, binds the provider of the phone's virtual-controller buttons
// and keeps the shared SystemButtonState that the phone controller parser reads.
//
// On Android with a phone screen provider the phone's screen is the Android side's controller
// view (AndroidNative); otherwise the engine draws it (EngineDrawn): the displayer moves far
// away, binds the on-screen controller set in the scene (m_VirtualController, a
// MultiScreenController) and renders its UI camera itself, at most VirtualDisplayFPS times a
// second. A provider it replaces is released: it stops polling and reports nothing more.
// Main thread, except OnDataReceived (any thread) and OnDisplayResolutionChanged (the library's).
class ZVVirtualDisplayer : public SingletonBehaviour<ZVVirtualDisplayer>,
                           public ISystemButtonStateReceiver,
                           public ISessionVirtualDisplayer {
public:
    enum class DisplayMode { EngineDrawn = 0, AndroidNative = 1 };

    // The shared state under its lock, held for as long as the accessor lives.
    class LockedSystemButtonState {
    public:
        explicit LockedSystemButtonState(std::mutex& lock, SystemInputState& state) : m_Lock(lock), m_State(state) {}
        SystemInputState* operator->() const { return &m_State; }
        SystemInputState& operator*() const { return m_State; }

    private:
        std::unique_lock<std::mutex> m_Lock;
        SystemInputState& m_State;
    };

    // The phone's main display changed size (width, height in pixels); on the main thread.
    static ZVEvent<int, int> OnDisplayScreenChangedEvent;
    // The phone's buttons and touch as the phone reported them last; any thread.
    static LockedSystemButtonState SystemButtonState();
    // How often a second the engine-drawn phone screen is rendered; the application sets it
    // from its debug settings before the scene starts.
    static inline int VirtualDisplayFPS = 24;
    // When true the display keeps running while the application is in the background; when
    // false the application ends as it goes there.
    static bool RunInBackground();
    static void SetRunInBackground(bool value);

    ZVVirtualDisplayer();

    // Set in the scene: the camera of the engine-drawn phone screen, and the on-screen controller
    // (a behaviour that is an ISystemButtonStateProvider) when the engine draws the controller.
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::Behaviour> m_VirtualController;
    // Raised once the display is ready.
    ZVEvent<> OnMultiDisplayInitialized;

    static engine::Ref<ZVVirtualDisplayer> Inst() { return Instance(); }
    // The instance's mode; AndroidNative without one.
    static DisplayMode displayMode();
    // The display subsystem, made on first use from the registered "Subsystem.Display" descriptors
    // (the last one wins); nullptr without one.
    ZVDisplaySubsystem* Subsystem();

    // Starts the device and the display and binds a provider, once. A device that fails to start
    // is logged and its error rethrown; the displayer then stays uninitialised.
    void CreateDisplay();
    void Pause();
    void Resume();
    // Stops the display subsystem, which destroys the native display.
    void Stop() override;
    bool isInitialized() const { return m_IsInitialized; }
    // The display subsystem exists and runs (what the renderer waits for).
    bool IsDisplayRunning() const;

    // Binds a provider unless one is bound (see the class comment for the mode it chooses).
    void BindVirtualDisplayProvider(std::shared_ptr<ISystemButtonStateProvider> provider);
    // Releases the bound provider and binds this one.
    void SwitchNativeVirtualDisplayProvider(std::shared_ptr<ISystemButtonStateProvider> provider);
    // Binds a new provider of the scene's replacement tool, when there is one.
    void SwitchToNativeTouchPad();
    // The bound provider, or nullptr.
    ISystemButtonStateProvider* BoundProvider() const;
    DisplayMode mode() const { return m_DisplayMode; }

    void OnDataReceived(const dirudu::SystemButtonState& state) override;
    // Hands a new phone display size to the multi-screen pointer below and to the provider.
    void UpdateResolution(float width, float height);
    // The resolution callback given to the native library: logs and moves the work to the main
    // thread, where UpdateResolution runs and then OnDisplayScreenChangedEvent is raised.
    static void OnDisplayResolutionChanged(std::int32_t width, std::int32_t height);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ReleaseProvider();

    float m_CurrentTime = 0;
    DisplayMode m_DisplayMode = DisplayMode::AndroidNative;
    ZVDisplaySubsystem* m_Subsystem = nullptr;
    bool m_IsInitialized = false;
    // The bound provider: one the displayer owns, or the scene's on-screen controller.
    std::shared_ptr<ISystemButtonStateProvider> m_ISystemButtonStateProvider;
    engine::Ref<engine::Behaviour> m_BoundController;
};

}  // namespace dirudu
