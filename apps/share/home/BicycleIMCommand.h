#pragma once

#include <string>

#include "mvc/SimpleCommand.h"

namespace dirudu {

// A shared ride's channel message from its owner (the share takes these only from the channel's
// owner): the begin data opens the riding application on the owner's route at the owner's
// position through "Event_Bicycle_Open"; a media state goes to the ride screen.
class BicycleIMCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* k_Type_BeginData = "k_Type_BeginData";
    static constexpr const char* k_Type_Media_State = "k_Type_Media_State";

    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
