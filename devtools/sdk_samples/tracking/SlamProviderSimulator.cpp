#include "devtools/sdk_samples/tracking/SlamProviderSimulator.h"

#include "engine/core/Transform.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/tracking/IExternSlamProvider.h"

namespace dirudu {

// The tracker holds its provider shared; the component is an engine object, so this forwards to
// it for as long as it lives and holds the last pose after.
class SlamProviderSimulator::Provider : public IExternSlamProvider {
public:
    explicit Provider(engine::Ref<SlamProviderSimulator> owner) : m_Owner(std::move(owner)) {}
    engine::Pose GetHeadPoseAtTime(std::uint64_t timeStamp) override {
        if (m_Owner) m_Last = m_Owner->GetHeadPoseAtTime(timeStamp);
        return m_Last;
    }

private:
    engine::Ref<SlamProviderSimulator> m_Owner;
    engine::Pose m_Last = engine::Pose::identity;
};

void SlamProviderSimulator::Start() {
    m_Provider = std::make_shared<Provider>(engine::Ref<SlamProviderSimulator>(this));
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->RegisterSlamProvider(m_Provider);
}

void SlamProviderSimulator::OnDestroy() { m_Provider.reset(); }

engine::Pose SlamProviderSimulator::GetHeadPoseAtTime(std::uint64_t) const {
    return {transform()->position(), transform()->rotation()};
}

}  // namespace dirudu
