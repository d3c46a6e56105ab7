#include "apps/share/report/ShareServicePost.h"

#include <utility>

#include "apps/share/engine/AgoraEngine.h"
#include "framework/settings/SharedSettings.h"

namespace dirudu {

std::unique_ptr<engine::WebRequest> ShareServicePost(const std::string& pathSuffix, std::string body, const HttpHeaders& common) {
    auto request = engine::WebRequest::Post(SharedSettings::Domain() + pathSuffix, std::move(body), "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Authorization", AgoraEngine::AccessToken);
    for (const auto& [name, value] : common) request->SetRequestHeader(name, value);
    return request;
}

}  // namespace dirudu
