#pragma once

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "framework/http/HttpRequestCore.h"

namespace dirudu {

// A JSON POST to a path of the share's service: signed with the wearer's token and carrying the
// common headers.
std::unique_ptr<engine::WebRequest> ShareServicePost(const std::string& pathSuffix, std::string body, const HttpHeaders& common);

}  // namespace dirudu
