#include "sdk/input/interaction/InteractionHome.h"

#include <atomic>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// Atomic: the swivel listener is registered from the main thread and may be read elsewhere.
std::atomic<std::shared_ptr<IInteractionHome>>& Registered() {
    static std::atomic<std::shared_ptr<IInteractionHome>> home;
    return home;
}

// The stand-in before registration: every default logs.
class UnregisteredHome final : public IInteractionHome {};

}  // namespace

// The name is joined into the log text, so it must be a non-null C string.
void IInteractionHome::NotProvided(const char* call) {
    ZVLogger::Warning(std::string("[InteractionHome] The home space does not provide ") + call + ": it is ignored.");
}

int IInteractionHome::ShowMessageDialog(const MessageDialogRequest&) { NotProvided("ShowMessageDialog"); return -1; }
bool IInteractionHome::IsDialogShown(int) { NotProvided("IsDialogShown"); return false; }
void IInteractionHome::CloseDialog(int) { NotProvided("CloseDialog"); }
void IInteractionHome::TutorialStepDown() { NotProvided("TutorialStepDown"); }
void IInteractionHome::TutorialStepUp() { NotProvided("TutorialStepUp"); }
void IInteractionHome::FocusTutorialButton(const std::string&) { NotProvided("FocusTutorialButton"); }
bool IInteractionHome::SetTheme(const std::string&) { NotProvided("SetTheme"); return false; }
std::uint64_t IInteractionHome::SubscribeThemeChanged(std::function<void()>) { NotProvided("SubscribeThemeChanged"); return 0; }
// Silent because the default SubscribeThemeChanged answers 0, which leaves nothing to release.
void IInteractionHome::UnsubscribeThemeChanged(std::uint64_t) {}
void IInteractionHome::FadeInScreenMask(float) { NotProvided("FadeInScreenMask"); }
GlassesTemperatureLevel IInteractionHome::TemperatureLevel() {
    NotProvided("TemperatureLevel");
    return GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
}
void IInteractionHome::CloseAllWidgets() { NotProvided("CloseAllWidgets"); }
bool IInteractionHome::OpenUrlInWebWindow(const engine::Ref<engine::Component>&, const std::string&) {
    NotProvided("OpenUrlInWebWindow");
    return false;
}
void IInteractionHome::CreateUnlockView(const engine::Ref<engine::Transform>&) { NotProvided("CreateUnlockView"); }
void IInteractionHome::ShowUnlockToast(bool) { NotProvided("ShowUnlockToast"); }
void IInteractionHome::HideSdkHomeMenu() { NotProvided("HideSdkHomeMenu"); }
bool IInteractionHome::HasLGMultiScreenFeature() { NotProvided("HasLGMultiScreenFeature"); return false; }
int IInteractionHome::GetSwivelState() { NotProvided("GetSwivelState"); return -1; }
// Each field keeps its initial -1.
SwivelStates IInteractionHome::SwivelStateValues() { NotProvided("SwivelStateValues"); return {}; }
int IInteractionHome::RegisterSwivelStateListener(std::function<void(int)>) {
    NotProvided("RegisterSwivelStateListener");
    return 0;
}
void IInteractionHome::UnregisterSwivelStateListener(int) {}

void InteractionHome::Register(std::shared_ptr<IInteractionHome> home) { Registered().store(std::move(home)); }

bool InteractionHome::IsRegistered() { return Registered().load() != nullptr; }

// The caller receives its own shared reference, so a home that Register replaces meanwhile stays
// alive until that caller lets go of it.
std::shared_ptr<IInteractionHome> InteractionHome::Get() {
    // One load serves both the test and the answer; a second load could find the home already
    // removed.
    if (std::shared_ptr<IInteractionHome> home = Registered().load()) return home;
    static const std::shared_ptr<IInteractionHome> unregistered = std::make_shared<UnregisteredHome>();
    return unregistered;
}

}  // namespace dirudu
