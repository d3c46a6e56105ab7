#pragma once

#include <string>

namespace dirudu {

// The status bar's analytics: plain, start and end events, each dropped while no analytics back
// end exists.
struct StatusBarAnalytics {
    static void Log(const std::string& name);
    static void LogStart(const std::string& name);
    static void LogEnd(const std::string& name, const std::string& startName);
};

}  // namespace dirudu
