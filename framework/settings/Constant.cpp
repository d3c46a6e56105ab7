#include "framework/settings/Constant.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/RunScoped.h"

namespace dirudu {
namespace {

struct Switches {
    bool EnableDebugView = false;
    bool UseDebugView = false;
    bool ForceStartTutorial = false;
    float DefaultHorizontalDistance = 1.5f;
    float TutorialHorizontalDistance = 2.5f;
};

Switches& S() {
    static RunScoped<Switches> s_Switches;
    return s_Switches.Get();
}

}  // namespace

bool& Constant::EnableDebugView() { return S().EnableDebugView; }
bool& Constant::UseDebugView() { return S().UseDebugView; }
bool& Constant::ForceStartTutorial() { return S().ForceStartTutorial; }
float& Constant::DefaultHorizontalDistance() { return S().DefaultHorizontalDistance; }
float& Constant::TutorialHorizontalDistance() { return S().TutorialHorizontalDistance; }
bool Constant::UseGravity() { return AppSettings::SupportGravity(); }

}  // namespace dirudu
