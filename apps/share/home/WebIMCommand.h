#pragma once

#include <string>

#include "mvc/SimpleCommand.h"

namespace dirudu {

// A web share's channel message from its owner: the address the owner's window moved to, which the
// guest's share window takes as its own.
class WebIMCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* k_Type_Url = "k_Type_Url";

    // The body of an address signal: {"type":"k_Type_Url","data":url}, "type" first, as the peers read it.
    static std::string UrlBody(const std::string& url);

    void Execute(const mvc::Notification& notification) override;

private:
    static void UpdateShareLink(const std::string& url);
};

}  // namespace dirudu
