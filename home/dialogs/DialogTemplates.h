#pragma once

namespace dirudu {

// The icon templates the timed dialogs show over their message. They belong to the running host.
class DialogTemplates {
public:
    static constexpr const char* AppLimitIcon = "Views/Dialogs/Icons/AppLimit";

    static void Register();
};

}  // namespace dirudu
