#include "foundation/textures/ResourcesLoad.h"

#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

ResourcesLoad& ResourcesLoad::Instance() {
    static ResourcesLoad s_Load;
    return s_Load;
}

void ResourcesLoad::ForThisRun() {
    // The assets of an earlier engine run went with it.
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != 0 && run != m_Run) {
        m_AllAssets.clear();
        m_Run = run;
    }
}

}  // namespace dirudu
