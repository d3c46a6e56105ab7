#pragma once

namespace dirudu {

// The dialog container's view and the icon templates the dialogs show over their message. They
// belong to the running host.
class DialogTemplates {
public:
    static constexpr const char* ContainerView = "Views/DialogContainerView";
    static constexpr const char* AppLimitIcon = "Views/Dialogs/Icons/AppLimit";

    static void Register();
};

}  // namespace dirudu
