#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/serverconfig/ServerJsonRead.h"

namespace dirudu {

class AppInfo;

namespace serverjson {

// The server's answer around its data: code, success flag, message and the data when present.
template <class Answer>
void ReadAnswer(const nlohmann::json& j, Answer& value) {
    Read(j, "code", value.code);
    Read(j, "success", value.success);
    Read(j, "msg", value.msg);
    ReadOptional(j, "data", value.data);
}

}  // namespace serverjson

// Fills in what an entry of the maker's configuration brings beside its kind, name and size: the
// screen distance (throws when it is no decimal number), the flat picture and the two layers, and
// by its link an MR widget's package, or a web page's address and the package made from it.
// False, logged, when the widget's link names no package or the web page has no address.
bool FillConfiguredAppInfo(AppInfo& info, const std::string& distance, const std::string& iconUrl,
                           const std::string& frontViewUrl, const std::string& backViewUrl, const std::string& unionLink);

}  // namespace dirudu
