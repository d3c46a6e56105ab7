#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// The observer kind's channel messages: nothing sends them, so nothing is done.
class ThirdViewIMCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
