/*
 * Holds one replaceable callback through which tracking code can ask for a mode change without
 * depending on the home shell.
 */
#include "home/dialogs/monitors/TrackingHome.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

std::function<bool(int, bool)>& Switch() {
    // Built on first use, so Register works even from another file's static initialiser.
    static std::function<bool(int, bool)> changeSlamMode;
    return changeSlamMode;
}

}  // namespace

void TrackingHome::Register(std::function<bool(int mode, bool showTip)> changeSlamMode) { Switch() = std::move(changeSlamMode); }

bool TrackingHome::ChangeSlamMode(int mode, bool showTip) {
    if (!Switch()) {
        ZVLogger::Warning("[TrackingHome] ChangeSlamMode: no home is registered");
        return false;
    }
    return Switch()(mode, showTip);
}

}  // namespace dirudu
