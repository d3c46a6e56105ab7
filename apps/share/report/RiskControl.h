#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mvc {
class Facade;
}

namespace dirudu {

class IVideoShareProvider;

// The share server's word on shared addresses: before a page is first shared, and whenever the
// owner's shared window moves to another address, the address is checked against the server's
// black list. A black-listed first share does not start; a running share is muted until its
// address is allowed again, and the owner tells every guest an allowed new address. Main thread.
class RiskControl {
public:
    static constexpr const char* Api_ShareShield_Suffix = "/api/customer-feedback/v1/rest/dirudu/share/strategy/check";
    static constexpr const char* Api_ShareReport_Suffix = "/api/customer-feedback/v1/rest/dirudu/share/report";

    struct Topic {
        static constexpr const char* REPORTPANEL_MODEl_CHANGE = "REPORTPANEL_MODEl_CHANGE";
        static constexpr const char* REPORTPANEL_VIEW_CHANGE = "REPORTPANEL_VIEW_CHANGE";
        static constexpr const char* REPORTPANEL_INIT = "REPORTPANEL_INIT";
        static constexpr const char* REPORT_COMMIT = "RISKCONTROL_COMMIT";
    };

    // `firstShare`: no channel exists yet and the check guards its start. `callback` (may be empty)
    // goes on with the caller's work when sharing may. `content`: the window whose address
    // changed, or none when the invite panel asks.
    //
    // A first share whose check cannot be made (no answer, another status than 200, no glasses
    // for the request's headers) does not start and its window becomes pointable again; a
    // running share then keeps its state.
    // Registers the report panel's proxy, mediator and commit command on the share facade.
    static void Initialize(const std::shared_ptr<mvc::Facade>& facade);

    static void ValidateBlacklist(const std::string& url, bool firstShare, const std::function<void()>& callback,
                                  const IVideoShareProvider* content);
};

}  // namespace dirudu
