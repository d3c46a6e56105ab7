#include "apps/share/ShareMessageService.h"

#include "apps/share/ScreenShareModule.h"
#include "framework/modules/ModuleManager.h"
#include "framework/time/DateTime.h"

namespace dirudu {

bool ShareMessageService::HasChannelEngine() {
    const engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    return modules && modules->HasModule(ScreenShareModule::NAME);
}

std::int64_t ShareMessageService::ServerTime() {
    return (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

}  // namespace dirudu
