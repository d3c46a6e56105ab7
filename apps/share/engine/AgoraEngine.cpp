#include "apps/share/engine/AgoraEngine.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

bool AgoraEngine::SufficeConditions() {
    ZVLogger::Info("[AgoraEngine] SufficeConditions: share set-up unavailable");
    return false;
}

void AgoraEngine::SetVideoShareProvider(IVideoShareProvider* provider) {
    if (provider == m_VideoShareProvider) return;
    m_VideoShareProvider = provider;
    ZVLogger::Info("[AgoraEngine] SetVideoShareProvider");
}

}  // namespace dirudu
