#include "framework/settings/ApplicationCloser.h"

#include <mutex>

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

std::mutex s_Lock;
std::function<void()> s_CloseApplication;

}  // namespace

void ApplicationCloser::Register(std::function<void()> closeApplication) {
    std::lock_guard lock(s_Lock);
    s_CloseApplication = std::move(closeApplication);
}

bool ApplicationCloser::CloseApplication() {
    std::function<void()> close;
    {
        std::lock_guard lock(s_Lock);
        close = s_CloseApplication;
    }
    if (!close) {
        engine::Debug::LogWarning("[ApplicationCloser] No closing sequence is registered; the close request is ignored.");
        return false;
    }
    close();
    return true;
}

}  // namespace dirudu
