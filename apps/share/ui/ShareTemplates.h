#pragma once

namespace dirudu {

// The share's view templates: the module's root, the share canvas holder, the invite panel with
// its two kinds of entries, the leave panel, the bottom bars (a shared window's and a shared
// ride's) with their heads and notice, a guest's share window's picture and bars, and the share
// engine's test pages.
class ShareTemplates {
public:
    static constexpr const char* RootScreenShare = "RootScreenShare";
    static constexpr const char* ShareUIParent = "ShareUIParent";
    static constexpr const char* ShareInputWidget = "ShareInput_Widget";
    static constexpr const char* InviteEmailItem = "ShareInput_EmailItem";
    static constexpr const char* RecentContactItem = "ShareInput_RecentItem";
    static constexpr const char* ExitChannelUI = "ShareView_ExitChannelUI";
    static constexpr const char* ShareBottom = "Share_WidgetBottomUI";
    static constexpr const char* ShareRideBottom = "ShareBicycle_WidgetBottomUI";
    static constexpr const char* PartnerHead = "ShareChannelUser";
    static constexpr const char* UserRemind = "MessageChannelUserRemind";
    static constexpr const char* AgoraButtons = "AgoraButtons";
    static constexpr const char* AgoraNetParameterPanel = "AgoraNetParameterPanel";

    static void Register();
};

}  // namespace dirudu
