#include "devtools/diagnostics/TutorialExample.h"

#include "foundation/logging/ZVLogger.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"

namespace dirudu {
namespace {

const char* EventName(TutorialEventType type) {
    switch (type) {
        case TutorialEventType::OnStarted: return "OnStarted";
        case TutorialEventType::OnFinished: return "OnFinished";
        case TutorialEventType::OnInterrupted: return "OnInterrupted";
        case TutorialEventType::OnClosed: return "OnClosed";
    }
    return "Unknown";
}

}  // namespace

void TutorialExample::Start() {
    TutorialTriggerManager& tutorial = TutorialTriggerManager::Instance();
    tutorial.ClearHistory();
    tutorial.Init();
    tutorial.OnTutorialTriggerEvent += [](TutorialEventType type) {
        ZVLogger::Info(std::string("OnTutorialTriggerEvent:") + EventName(type));
    };
    tutorial.Open();
}

}  // namespace dirudu
