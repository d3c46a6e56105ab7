#pragma once

#include "engine/core/Behaviour.h"
#include "mvc/Notifier.h"

namespace dirudu {

// A component that works with the facade of its multiton key: sending a notification before
// the key is set fails with MULTITON_MSG.
class MonoNotifier : public engine::Behaviour, public mvc::Notifier {
public:
    using mvc::Notifier::GetFacade;
};

} // namespace dirudu
