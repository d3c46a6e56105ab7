/*
 * Keeps the process-wide multisample count in an atomic, so any thread may read or set it; a
 * rejected value is logged and the previous count stays.
 */
#include "engine/render/QualitySettings.h"

#include "engine/app/Debug.h"

#include <atomic>
#include <string>

namespace engine {

namespace {
std::atomic<int> s_AntiAliasing{0};
}

int QualitySettings::antiAliasing() { return s_AntiAliasing.load(); }

void QualitySettings::SetAntiAliasing(int samples)
{
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
        Debug::LogError("QualitySettings.antiAliasing must be 0, 2, 4 or 8, not " + std::to_string(samples));
        return;
    }
    s_AntiAliasing = samples;
}

} // namespace engine
