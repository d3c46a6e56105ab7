#pragma once

namespace dirudu {

// The dialog container's view, the dialogs' views under "Views/Dialogs/" + the class name, and the
// icon templates the dialogs show. They belong to the running host.
class DialogTemplates {
public:
    static constexpr const char* ContainerView = "Views/DialogContainerView";
    static constexpr const char* DialogsFolder = "Views/Dialogs/";
    static constexpr const char* AppLimitIcon = "Views/Dialogs/Icons/AppLimit";

    static void Register();
};

}  // namespace dirudu
