#pragma once

#include <any>
#include <memory>

#include "apps/riding/BicycleItemData.h"
#include "engine/routine/Routine.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/Module.h"

namespace dirudu {

class AppInfo;
class BicycleDataProxy;

// The riding application's module, loaded once by the home module by name. Each
// "Event_Bicycle_Open" opens the riding window: from its icon or frame with the entry (on the home
// page, or on the route of the entry's "dataItem" jump option), or as the invitee of a shared ride
// with [route, position in ms, play state] from the share's riding command. The first opening
// registers the commands, mediators and proxies on the riding facade; they stay until unload.
// An invitee's route is taken only while this device is a guest in a share channel (the share
// takes riding signals only from the channel's owner) and is played from the catalogue's route of
// that id. Main thread.
class BicycleModule : public Module {
public:
    static constexpr const char* NAME = "BicycleModule";
    static constexpr float kAnimationSeconds = 0.8f;
    static constexpr float kListStartY = -600.0f;
    static constexpr int kFirstListCount = 10;

    // False while the home page's opening animation runs.
    static bool AnimationComplete;
    static bool s_ShareInvitee;

    void OpenBicycleModule(const std::any& sender, const EventCenter::Args& args);
    // Invitee entry.
    void OpenUI(const std::shared_ptr<BicycleItemData>& itemData, float progress, int playState);
    // Owner entry.
    void OpenUI(const std::shared_ptr<AppInfo>& appInfo, const std::shared_ptr<BicycleItemData>& itemData, bool bicycleIsOpened);
    void OnEnterShareMode(const std::any& sender, const EventCenter::Args& args);

    // The home page's opening: the list rises into place; then "DataInitComplete".
    static engine::Routine OpenAnimation();
    // A shared ride whose route the catalogue under way may bring, opened once it has come.
    static engine::Routine OpenWhenCatalogueCame(std::weak_ptr<BicycleDataProxy> weak, std::shared_ptr<BicycleItemData> itemData,
                                                 float progress, int playState);
    // "Event_Share_Open" no longer reaches the riding application.
    static void LeaveShareMode();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    static void RegisterOnce();
    static BicycleModule* s_Current;
};

}  // namespace dirudu
