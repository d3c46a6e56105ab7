#include "home/frame/system/TimeElement.h"

#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"

namespace dirudu {

std::string TimeElement::Format(const std::tm& time) {
    return StringUtility::Format("{0:D2}:{1:D2}", time.tm_hour, time.tm_min);
}

void TimeElement::UpdateTime() {
    // One settable clock for the bar and the wall.
    m_Time = HomeStatusBarV2::Clock()();
    if (m_TimeTxt) m_TimeTxt->SetText(Format(m_Time));
}

}  // namespace dirudu
