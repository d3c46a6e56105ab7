#pragma once

#include <string>
#include <vector>

#include "sdk/core/threading/SingletonBehaviour.h"

namespace dirudu {

// Steps through the SDK's sample scenes with the phone's touch pad: a finger beyond x 0.8 loads
// the next, beyond -0.8 the previous; each step locks stepping for a second. Past the last scene
// it wraps to the first; before the first it stays there. Kept across scene loads. Main thread.
class ExamplesHub : public SingletonBehaviour<ExamplesHub> {
public:
    static constexpr float TouchEdge = 0.8f;
    static constexpr float LockSeconds = 1.0f;

    ExamplesHub();

    const std::vector<std::string>& Scenes() const { return m_Scenes; }
    int CurrentIndex() const { return m_CurrentIndex; }
    // A value outside the list stores 0.
    void SetCurrentIndex(int index);
    bool IsLocked() const { return m_IsLock; }

    void LoadNextScene();
    void LoadLastScene();
    bool CanSceneLoaded(const std::string& name) const;
    void Unlock();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step(int delta);

    const std::vector<std::string> m_Scenes;
    int m_CurrentIndex = 0;
    bool m_IsLock = false;
};

}  // namespace dirudu
