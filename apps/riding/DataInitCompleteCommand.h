#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "DataInitComplete" (body: the catalogue proxy): once the opening animation has ended and the
// catalogue is loaded, and half a second later, the home page's route list shows the catalogue.
// Both the animation and the catalogue send it; each run waits for the other.
class DataInitCompleteCommand : public mvc::SimpleCommand {
public:
    static constexpr float kSettleSeconds = 0.5f;
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
