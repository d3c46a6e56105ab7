#pragma once

#include <string>

#include "sdk/core/notices/Notification.h"

namespace dirudu {

class DIRoraveError;

// SDK errors that leave the session running: the RGB camera missing, a permission refused and
// hand tracking the device cannot compute show as High notices; other errors show nothing.
class NativeErrorNotification : public Notification {
public:
    explicit NativeErrorNotification(ZVNotificationListener* listener);
    ~NativeErrorNotification() override;

    // Of the last error received: its window's title and text (empty before one).
    const std::string& ErrorTitle() const { return m_ErrorTitle; }
    const std::string& ErrorContent() const { return m_ErrorContent; }

    void OnKernalError(const DIRoraveError& error);

private:
    std::string m_ErrorTitle;
    std::string m_ErrorContent;
};

}  // namespace dirudu
