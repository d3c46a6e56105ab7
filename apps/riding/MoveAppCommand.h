#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "MoveApp": the laser picks the riding window up, unless a laser holds it already.
class MoveAppCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
