#pragma once

#include "mvc/ICommand.h"

namespace mvc {

// A command that does its work in Execute.
class SimpleCommand : public ICommand {
public:
    void Execute(const Notification& notification) override;
};

} // namespace mvc
