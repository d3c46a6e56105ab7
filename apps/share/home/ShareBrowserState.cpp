/*
 * Holds the hooks the browser registers, one slot each for the layout query, the window closer and
 * the browser object, and passes the share's calls to them. Registering again replaces the earlier
 * hook.
 */
#include "apps/share/home/ShareBrowserState.h"

#include <utility>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {
// A function's static is built on first use, so registering works even during another file's
// static initialisation.
ShareBrowserState::Query& Registered() {
    static ShareBrowserState::Query query;
    return query;
}
ShareBrowserState::CloseWindow& Closer() {
    static ShareBrowserState::CloseWindow close;
    return close;
}
std::shared_ptr<ShareBrowserState::Browser>& Bridge() {
    static std::shared_ptr<ShareBrowserState::Browser> browser;
    return browser;
}
}  // namespace

void ShareBrowserState::RegisterBrowser(std::shared_ptr<Browser> browser) { Bridge() = std::move(browser); }

// The pointer does not own the browser; fetch it for each use, since a new registration may end
// the old one.
ShareBrowserState::Browser* ShareBrowserState::Get() { return Bridge().get(); }

void ShareBrowserState::Register(Query inWaterfall) { Registered() = std::move(inWaterfall); }

// Calling an empty std::function throws, so the slot is tested first.
bool ShareBrowserState::InWaterfall() { return Registered() && Registered()(); }

void ShareBrowserState::RegisterCloseWeb(CloseWindow close) { Closer() = std::move(close); }

void ShareBrowserState::CloseWeb(const engine::Ref<MovableWidget>& window) {
    if (!Closer()) {
        ZVLogger::Error("[share] no browser closes the shared window");
        return;
    }
    Closer()(window);
}

}  // namespace dirudu
