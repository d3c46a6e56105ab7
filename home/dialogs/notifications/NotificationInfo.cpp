/*
 * Resolves the text anew at each call, through LocalizedText when it is a key.
 */
#include "home/dialogs/notifications/NotificationInfo.h"

#include "framework/uikit/LocalizedText.h"

namespace dirudu {

std::string NotificationInfo::GetContentText() const {
    return isTextLocalizationKey ? LocalizedText::GetText(contentText) : contentText;
}

}  // namespace dirudu
