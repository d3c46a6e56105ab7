#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "ShowContinentPath" (body: a continent's index, sent by the globe): that continent becomes the
// current one, the route list jumps to its first route and the title names it.
class ShowContinentPathCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

// "RotateEarth" (body: a route's index, sent by the route list): the route's continent becomes the
// current one and the title names it. Sends nothing back to the list.
class RotateEarthCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
