/*
 * Shows one of the dialog's two background outlines and hides the other, skipping unset ones.
 */
#include "home/dialogs/MessageDialog_Common.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void MessageDialog_Common::SetBgState(bool isMedia) {
    if (m_BgOutLineObj) m_BgOutLineObj->SetActive(!isMedia);
    if (m_BgOutLineMediaObj) m_BgOutLineMediaObj->SetActive(isMedia);
}

}  // namespace dirudu
