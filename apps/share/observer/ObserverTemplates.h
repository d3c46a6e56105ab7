#pragma once

namespace dirudu::observer {

// The observer session's views: the invitation pop-up, the status panel and the invitation's
// inbox entry.
class ObserverTemplates {
public:
    static void Register();
};

}  // namespace dirudu::observer
