#pragma once

namespace dirudu {

// The share's view templates: the module's root, the share canvas holder, the invite panel with
// its two kinds of entries and the leave panel.
class ShareTemplates {
public:
    static constexpr const char* RootScreenShare = "RootScreenShare";
    static constexpr const char* ShareUIParent = "ShareUIParent";
    static constexpr const char* ShareInputWidget = "ShareInput_Widget";
    static constexpr const char* InviteEmailItem = "ShareInput_EmailItem";
    static constexpr const char* RecentContactItem = "ShareInput_RecentItem";
    static constexpr const char* ExitChannelUI = "ShareView_ExitChannelUI";

    static void Register();
};

}  // namespace dirudu
