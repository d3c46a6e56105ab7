#include "apps/share/report/ShareStrategy.h"

#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/app/Application.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/http/ZVHttpHeaders.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

engine::Routine Request() {
    HttpHeaders common;
    try {
        common = ZVHttpHeaders::CommonHeaders();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("GetStrategyCallback::SendRequest: ") + error.what());
        co_return;
    }
    auto request = engine::WebRequest::Get(SharedSettings::Domain() + ScreenShareConfig::Api_ShareSwitch_Suffix);
    for (const auto& [name, value] : common) request->SetRequestHeader(name, value);
    co_await request->SendWebRequest();
    ShareStrategy::GetStrategyCallback(*request);
}

}  // namespace

void ShareStrategy::GetStrategy() {
    if (Reachable()) {
        m_NetState = true;
        SendRequest();
        return;
    }
    m_NetState = false;
    AsyncCoroutineRunner::Run(WaitForNetwork());
}

engine::Routine ShareStrategy::WaitForNetwork() {
    co_await engine::WaitUntil{[] { return Reachable(); }};
    AsyncCoroutineRunner::Run(Request());
}

void ShareStrategy::SendRequest() { AsyncCoroutineRunner::Run(Request()); }

void ShareStrategy::GetStrategyCallback(const engine::WebRequest& request) {
    const long status = request.responseCode();
    const std::string text = request.downloadHandler() ? request.downloadHandler()->text() : std::string();
    ZVDebugger::Info("GetStrategyCallback::GetStrategyCallback: StatusCode {0},data {1}", status, text);
    if (status != 200) return;
    try {
        const nlohmann::json reply = intake::ParseJson(text);
        const auto data = reply.is_object() ? reply.find("data") : reply.end();
        if (data == reply.end() || !data->is_object()) return;
        bool web = ScreenShareConfig::WebShareEnable;
        bool bicycle = ScreenShareConfig::BicycleShareEnable;
        if (const auto it = data->find("web"); it != data->end()) web = it->get<bool>();
        if (const auto it = data->find("bicycle"); it != data->end()) bicycle = it->get<bool>();
        ScreenShareConfig::WebShareEnable = web;
        ScreenShareConfig::BicycleShareEnable = bicycle;
    } catch (const std::exception& error) {
        ZVDebugger::Error("GetStrategyCallback fromjson faield msg={0}", error.what());
    }
}

}  // namespace dirudu
