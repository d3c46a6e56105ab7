#pragma once

#include <string>
#include <vector>

#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu::testing {

// The analytics back end as the tests read it: the names of the plain events, in order, in the
// test's own list.
class EventNameAnalytics : public DataAnalysisSystem {
public:
    explicit EventNameAnalytics(std::vector<std::string>& events) : m_Events(events) {}
    void LogEvent(const std::string& name) override { m_Events.push_back(name); }

private:
    std::vector<std::string>& m_Events;
};

}  // namespace dirudu::testing
