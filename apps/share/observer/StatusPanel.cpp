/*
 * Holds one process-wide function that shows the panel, so that senders of signals need not know
 * the panel's class.
 */
#include "apps/share/observer/StatusPanel.h"

#include <utility>

namespace dirudu::observer {
namespace {

StatusPanel::ShowFunction& Registered() {
    static StatusPanel::ShowFunction show;
    return show;
}

}  // namespace

void StatusPanel::SetShow(ShowFunction show) { Registered() = std::move(show); }

// Calling an empty std::function would throw, so it is tested first.
IStatusPanel* StatusPanel::Show() { return Registered() ? Registered()() : nullptr; }

}  // namespace dirudu::observer
