#pragma once

#include <string>
#include <vector>

#include "home/dialogs/HomeShellCalls.h"

namespace dirudu::testing {

// The home shell's menu calls, written down in order.
class RecordingHome : public HomeShellCalls {
public:
    std::vector<std::string> Calls;
    void HideMainMenu() override { Calls.push_back("HideMainMenu"); }
    void ShowMainMenu() override { Calls.push_back("ShowMainMenu"); }
    void SetIgnoreMenuCommand(bool ignore) override { Calls.push_back(ignore ? "Ignore" : "Accept"); }
};

}  // namespace dirudu::testing
