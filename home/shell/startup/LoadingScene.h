#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/app/LogType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class OverlaySplashScreen;

// The loading scene's start-up component. Its creation brings up the clocks, the settings and
// the country request; its start creates the compositor's swap-chain manager; then it switches
// on the carrier edition's SDK objects, sets language, theme and frame rate and plays the
// opening video. Once the video is loaded it waits for the SDK to run, sends the start
// analytics, prepares tutorial, follow mode and home frame, loads the main scene (build index 1)
// in the background and lets it in once its load reached 0.9 and the video has ended. A video
// that cannot be played counts as ended. Set the three SDK objects before it awakes. Main thread.
class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* LogTag = "OrvikLog";
    static constexpr const char* VirtualDisplayCarrier = "VD";
    static constexpr int MainSceneIndex = 1;
    static constexpr float RendererWaitLogInterval = 1.0f;

    // Set in the scene.
    engine::Ref<engine::SceneObject> ZVSDKInputObj;
    engine::Ref<engine::SceneObject> ZVSDKVirtualDisplayObj;
    engine::Ref<engine::SceneObject> ZVSDKSlamAndRendererObj;

    bool isOpeningVideoCompleted = false;
    engine::Ref<OverlaySplashScreen> m_HomeOpening;

    // Whether the SDK session and its renderer run; the SDK's own state unless replaced.
    static std::function<bool()> IsSdkRunning;

    // Once per run, after the host exists and before the first scene: every engine log line goes
    // to the phone's file log under LogTag as well.
    static void InitializeLogSettings();
    // Ends the forwarding (the next InitializeLogSettings starts it again).
    static void FinishLogSettings();
    static void OnOrvikLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    void ApplyDebugConfigration();
    // The glasses-initialisation error tip is about to be confirmed: destroys the splash screen's
    // object, then every active root object of the active scene but the tip's own and those
    // whose name holds "singleton" or "default".
    static void OprateGlassInitError();
    static void OprateGlassInitError(const engine::Ref<engine::SceneObject>& tipObject);
    void PlayOpeningVideo();

    bool HasPreLoadStarted() const { return m_PreLoadStarted; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine InitZVSDK();
    engine::Routine AttachCompositor();
    engine::Routine PreLoad();
    void StartPreLoad();
    void OnOpeningVideoFailed(const std::string& text);
    void SendStartAnalytics();
    static void SetStartFollowMode();
    static void OpenExtraApp();

    bool m_PreLoadStarted = false;
};

}  // namespace dirudu
