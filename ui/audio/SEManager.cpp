#include "ui/audio/SEManager.h"

#include <utility>

namespace dirudu {

namespace {
std::shared_ptr<SEManager>& RegisteredManager() {
    static std::shared_ptr<SEManager> s_Manager;
    return s_Manager;
}
}  // namespace

void SEManager::Register(std::shared_ptr<SEManager> manager) { RegisteredManager() = std::move(manager); }

SEManager* SEManager::Instance() { return RegisteredManager().get(); }

}  // namespace dirudu
