#include "devtools/diagnostics/TestRURirAppsPull.h"

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "framework/http/HttpRequestor.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"
#include "intake/JsonDepth.h"

namespace dirudu {

TestRURirAppsPull::TestRURirAppsPull()
    : url(SharedSettings::Domain() + RURirAppInfoProxy::URL_REQ_PATH + LAB_LIST_QUERY) {}

TestRURirAppsPull::~TestRURirAppsPull() = default;

void TestRURirAppsPull::Start() {
    mRequstor = std::make_unique<HttpRequestor>(url);
    mRequstor->DoRequest([this](bool ok, const std::string& text) { OnReqFinished(ok, text); });
}

void TestRURirAppsPull::OnDestroy() {
    if (mRequstor) mRequstor->Dispose();
    mRequstor.reset();
}

void TestRURirAppsPull::OnReqFinished(bool isSuccess, const std::string& result) {
    ZVLogger::Info("OnReqFinished : isSuccess={0}, res={1}", isSuccess, result);
    if (!isSuccess) {
        ZVLogger::Error("OnReqFinished : the request failed, nothing to read");
        return;
    }
    const nlohmann::json json = intake::TryParseJson(result);
    if (json.is_discarded()) {
        ZVLogger::Error("OnReqFinished : unreadable answer: not JSON");
        return;
    }
    RURirAppConfig apps;
    try {
        apps = json.get<RURirAppConfig>();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("OnReqFinished : unreadable answer: ") + error.what());
        return;
    }
    ZVLogger::Info("Apps : {0}, {1}", apps.code, apps.success);
    for (const auto& app : apps.data.data)
        if (app) ZVLogger::Info("App : {0}, {1}", app->id, app->name);
}

std::string TestRURirAppsPull::Encode() {
    nlohmann::json list = nlohmann::json::array();
    for (const char* id : {"1", "2"}) {
        RURirAppInfo app;
        app.id = id;
        app.appIcon = "Icon1";
        list.push_back(app);
    }
    const nlohmann::json apps = {{"code", 0}, {"success", false}, {"data", {{"total", 2}, {"data", list}}}};
    const std::string text = apps.dump();
    ZVLogger::Info(text);
    return text;
}

}  // namespace dirudu
