#pragma once
// Turns one received observer signal into the notification of the observer's facade that handles
// it. The signal arrives as "ThirdObserver_IMMessage" whose body is the wrapper's JSON text and
// whose type is the sender's user id as the messaging server stamped it; the notifications sent on
// carry the wrapper's content as body and the same sender as type. Main thread.
#include "mvc/SimpleCommand.h"

namespace dirudu::observer {

class IMCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu::observer
