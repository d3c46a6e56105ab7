#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu::testing {

// The analytics back end as the tests read it: every event with its parameters, in order.
class RecordingAnalytics : public DataAnalysisSystem {
public:
    struct Sent {
        std::string name;
        Bundle bundle;
    };
    using DataAnalysisSystem::LogEvent;
    void LogEvent(const std::string& name, const Bundle* bundle) override {
        Events->push_back({name, bundle ? *bundle : Bundle()});
    }
    void LogEvent(const std::string& name) override { Events->push_back({name, Bundle()}); }

    std::shared_ptr<std::vector<Sent>> Events = std::make_shared<std::vector<Sent>>();
};

}  // namespace dirudu::testing
