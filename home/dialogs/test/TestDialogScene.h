#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// A scene of its own for looking at the common design's dialogs: it loads the settings, the
// theme and the dialog module, then each press of the controller's Home button closes the sample
// on show and shows the next of ten, round and round. Main thread.
class TestDialogScene : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "DialogTestScene";
    static constexpr int SAMPLE_COUNT = 10;

    // The component on an object of its own in the scene being built.
    static engine::Ref<TestDialogScene> BuildScene();

    // A staying alert of the common design in the default container; its id.
    int ShowDialog(const std::string& iconPath, const std::string& title, const std::string& message, DialogPriority priority,
                   const std::string& label);
    // Closes the one on show and shows sample Counter().
    void ShowNext();

    int DialogID() const { return m_DialogID; }
    int Counter() const { return m_Counter; }

    void Start() override;
    void Update() override;

private:
    engine::Routine Open();
    int ShowSample(int index);

    int m_DialogID = 0;
    int m_Counter = 0;
};

}  // namespace dirudu
