/*
 * Shows a live magnetometer reading beside a pose that is read once. Start makes the provider,
 * which Update polls every frame for its latest sample, while a coroutine waits for the session to
 * run before it fetches and logs the magnetometer's pose.
 */
#include "sdk/core/sensors/samples/GlassesMagneticExample.h"

#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/sensors/ZVFrameExtension.h"

namespace dirudu {

void GlassesMagneticExample::Start() {
    // No handler is passed, because Update asks the provider for the current sample instead.
    m_ZVGlassesMagneticProvider = std::make_unique<ZVGlassesMagneticProvider>(nullptr);
    m_ZVGlassesMagneticProvider->Start();
    StartCoroutine(ReadPose());
}

// Until the session runs, MagneticPose returns its initial value, whose all-zero rotation is not a
// valid orientation.
engine::Routine GlassesMagneticExample::ReadPose() {
    while (ZVFrame::SessionStatus() != SessionState::Running) co_await engine::NextFrame{};
    m_MagneticPose = ZVFrameExtension::MagneticPoseFromHead();
    ZVDebugger::Info("[magnetic] Pose : {0}", PoseText{m_MagneticPose, 8});
}

void GlassesMagneticExample::Update() {
    if (!m_ZVGlassesMagneticProvider || !m_Lable) return;
    const ZVGlassesMagneticProvider::MagneticFrame frame = m_ZVGlassesMagneticProvider->GetCurrentFrame();
    m_Lable->SetText(StringUtility::Format("magnetic:{0} timestamp:{1}", Vector3Text{frame.magnetic}, frame.timestamp));
}

void GlassesMagneticExample::OnDestroy() {
    if (m_ZVGlassesMagneticProvider) m_ZVGlassesMagneticProvider->Release();
    m_ZVGlassesMagneticProvider.reset();
}

}  // namespace dirudu
