#pragma once

#include <string>

#include "mvc/SimpleCommand.h"

namespace dirudu {

// A web share's channel message from its owner: the address the owner's window moved to, which the
// guest's share window takes as its own.
class WebIMCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* k_Type_Url = "k_Type_Url";

    void Execute(const mvc::Notification& notification) override;

private:
    static void UpdateShareLink(const std::string& url);
};

}  // namespace dirudu
