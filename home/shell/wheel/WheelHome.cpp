/*
 * Holds the home in a shared slot and forwards the wheel's calls to it. Actions go through
 * Require, which logs a warning naming the call when the slot is empty; queries test the slot
 * themselves and log nothing.
 */
#include "home/shell/wheel/WheelHome.h"

#include <string>
#include <utility>

#include "foundation/logging/ZVLogger.h"
#include "home/shell/RegisteredSlot.h"

namespace dirudu {

namespace {

// Returns a reference, so Register can replace the held pointer in place.
std::shared_ptr<IWheelHome>& Current() { return RegisteredSlot<IWheelHome>::Held(); }

IWheelHome* Require(const char* call) {
    // The raw pointer is borrowed for one call; the slot keeps its share of the ownership.
    IWheelHome* home = Current().get();
    if (!home) ZVLogger::Warning(std::string("[WheelHome] ") + call + ": no home registered");
    return home;
}

}  // namespace

// The assignment also gives up the slot's share in the previous home.
void WheelHome::Register(std::shared_ptr<IWheelHome> home) { Current() = std::move(home); }

void WheelHome::ChangeSlamMode(int mode, bool showTip) {
    if (IWheelHome* home = Require("ChangeSlamMode")) home->ChangeSlamMode(mode, showTip);
}

void WheelHome::CollectAllWidgets(bool immediate) {
    if (IWheelHome* home = Require("CollectAllWidgets")) home->CollectAllWidgets(immediate);
}

void WheelHome::CloseAllWidgets() {
    if (IWheelHome* home = Require("CloseAllWidgets")) home->CloseAllWidgets();
}

bool WheelHome::IsAnythingDragged() { return Current() && Current()->IsAnythingDragged(); }
bool WheelHome::IsPressingIcon() { return Current() && Current()->IsPressingIcon(); }
bool WheelHome::IsEditorMode() { return Current() && Current()->IsEditorMode(); }

}  // namespace dirudu
