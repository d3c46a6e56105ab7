/*
 * Polls the touch pad each frame and turns a sideways touch into a step through a fixed list of
 * scene names. Both directions go through Step, whose lock is lifted by a delayed Unlock, so a
 * resting finger does not step on every frame.
 */
#include "devtools/sdk_samples/hub/ExamplesHub.h"

#include "devtools/sdk_samples/hub/SampleSceneCheck.h"
#include "engine/scene/SceneManager.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

ExamplesHub::ExamplesHub()
    : m_Scenes{"HelloMR",          "ImageTracking", "Input-ControllerInfo", "Input-Interaction",
               "RGBCamera",        "RGBCamera-Capture", "RGBCamera-Record"} {}

void ExamplesHub::Awake() {
    if (!AwakeSingleton()) return;
}

void ExamplesHub::OnDestroy() { DestroySingleton(); }

void ExamplesHub::SetCurrentIndex(int index) {
    // With seven scenes, a step on from 6 asks for 7 and stores 0, and a step back from 0 asks for
    // -1 and stores 0, so the lookup in Step stays in range.
    m_CurrentIndex = index < 0 || index >= static_cast<int>(m_Scenes.size()) ? 0 : index;
}

void ExamplesHub::Update() {
    if (isDirty) return;
    if (ZVInput::GetTouch().x > TouchEdge) LoadNextScene();
    if (ZVInput::GetTouch().x < -TouchEdge) LoadLastScene();
}

void ExamplesHub::LoadNextScene() { Step(1); }

void ExamplesHub::LoadLastScene() { Step(-1); }

void ExamplesHub::Step(int delta) {
    if (m_IsLock) return;
    m_IsLock = true;
    SetCurrentIndex(m_CurrentIndex + delta);
    const std::string& name = m_Scenes[static_cast<std::size_t>(m_CurrentIndex)];
    // The index has already moved, so a scene that cannot be loaded is passed by the next step
    // forward.
    if (CanSceneLoaded(name)) {
        ZVDebugger::Info("[ExamplesHub] LoadScene: " + name);
        engine::SceneManager::LoadScene(name);
    }
    // The lock runs its second whether or not a scene was loaded.
    Invoke("Unlock", [this] { Unlock(); }, LockSeconds);
}

bool ExamplesHub::CanSceneLoaded(const std::string& name) const { return SampleSceneCheck::CanSceneLoaded(name); }

void ExamplesHub::Unlock() { m_IsLock = false; }

}  // namespace dirudu
