#pragma once

#include <functional>
#include <memory>

#include "mvc/Notifier.h"

namespace mvc {

class Notification;

// A command object; a new one is made for every notification it is registered under.
class ICommand : public Notifier {
public:
    virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

} // namespace mvc
