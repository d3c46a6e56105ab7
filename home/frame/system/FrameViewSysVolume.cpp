/*
 * Passes the frame's lifecycle events on to its volume element: starting hooks it into the wall's
 * rotation, entering edit mode shakes the icon and stops input, and leaving reverses both.
 */
#include "home/frame/system/FrameViewSysVolume.h"

#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/system/VolumeElment.h"

namespace dirudu {

void FrameViewSysVolume::Start() {
    FrameViewSystem::Start();
    if (m_VolumeElement) m_VolumeElement->ProcessLayoutInput(m_LayoutRotation);
}

void FrameViewSysVolume::OnEnterEditorMode() {
    SetIconShakingEnabled(true);
    if (m_VolumeElement) m_VolumeElement->DisabelInput();
}

void FrameViewSysVolume::OnExitEditorMode() {
    SetIconShakingEnabled(false);
    if (m_VolumeElement) m_VolumeElement->EnalbeInput();
}

}  // namespace dirudu
