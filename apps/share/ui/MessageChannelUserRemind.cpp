/*
 * Puts the given message on the text label when one is set.
 */
#include "apps/share/ui/MessageChannelUserRemind.h"

#include "engine/ui/Text.h"

namespace dirudu {

void MessageChannelUserRemind::ShowMessage(const std::string& msg) {
    if (m_MessageText) m_MessageText->SetText(msg);
}

}  // namespace dirudu
