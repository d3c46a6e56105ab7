/*
 * Connects the frame to its brightness bar: Start hands the bar the rotation to hold during a
 * hover, and edit mode swaps the bar's input for icon shaking until it ends.
 */
#include "home/frame/system/FrameViewSysBrightness.h"

#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/system/BrightnessElement.h"

namespace dirudu {

void FrameViewSysBrightness::Start() {
    FrameViewSystem::Start();
    if (m_BrightnessElement) m_BrightnessElement->ProcessLayoutInput(m_LayoutRotation);
}

void FrameViewSysBrightness::OnEnterEditorMode() {
    SetIconShakingEnabled(true);
    if (m_BrightnessElement) m_BrightnessElement->DisabelInput();
}

void FrameViewSysBrightness::OnExitEditorMode() {
    SetIconShakingEnabled(false);
    if (m_BrightnessElement) m_BrightnessElement->EnalbeInput();
}

}  // namespace dirudu
