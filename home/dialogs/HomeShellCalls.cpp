/*
 * Keeps two replaceable handlers for the home menu's calls and picks one at each request: the
 * registered one if it is set, otherwise the default. Both sit in function-local statics, so they
 * are built on first use whatever the start order of other static objects.
 */
#include "home/dialogs/HomeShellCalls.h"

#include <string>
#include <utility>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// Before the main scene's library registers its calls there is no home centre to reach.
class NoHomeCentre : public HomeShellCalls {
public:
    void HideMainMenu() override { Missing("HideMainMenu"); }
    void ShowMainMenu() override { Missing("ShowMainMenu"); }
    void SetIgnoreMenuCommand(bool) override { Missing("SetIgnoreMenuCommand"); }

private:
    static void Missing(const char* call) { ZVLogger::Warning(std::string("[HomeShellCalls] ") + call + ": no home centre"); }
};

std::shared_ptr<HomeShellCalls>& Registered() {
    static std::shared_ptr<HomeShellCalls> s_Calls;
    return s_Calls;
}

std::shared_ptr<HomeShellCalls>& Default() {
    static std::shared_ptr<HomeShellCalls> s_Default = std::make_shared<NoHomeCentre>();
    return s_Default;
}

}  // namespace

void HomeShellCalls::Register(std::shared_ptr<HomeShellCalls> calls) { Registered() = std::move(calls); }

void HomeShellCalls::RegisterDefault(std::shared_ptr<HomeShellCalls> calls) {
    // Null puts the logging handler back, so the default is never null and Get can dereference it
    // unchecked.
    Default() = calls ? std::move(calls) : std::make_shared<NoHomeCentre>();
}

// Replacing a handler may destroy the object behind an earlier reference, so fetch it anew for
// each call.
HomeShellCalls& HomeShellCalls::Get() { return Registered() ? *Registered() : *Default(); }

}  // namespace dirudu
