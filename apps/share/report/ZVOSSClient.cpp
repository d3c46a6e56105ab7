#include "apps/share/report/ZVOSSClient.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/AliyunOSSClient.h"
#include "apps/share/report/AwsOSSClient.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

std::string Member(const nlohmann::json& data, const char* name) {
    const auto found = data.find(name);
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The client that is current when the reply comes takes the credential.
engine::Routine RequestCredential(std::weak_ptr<std::shared_ptr<IOSSClient>> current, std::function<void(bool)> callback) {
    auto request = engine::WebRequest::Get(ZVOSSConfig::Credential_Host() + ZVOSSConfig::Api_Credential_Suffix);
    request->SetRequestHeader("Authorization", AgoraEngine::AccessToken);
    co_await request->SendWebRequest();
    const long status = request->responseCode();
    // The body carries the temporary secret: only the status is logged.
    ZVDebugger::Info("ZVOSSClient::ZVOSSClient: statusCode {0}", status);
    const auto fail = [&callback] {
        if (callback) callback(false);
    };
    if (request->result() != engine::WebRequest::Result::Success || status != 200) co_return fail();
    const std::shared_ptr<std::shared_ptr<IOSSClient>> holder = current.lock();
    if (!holder || !*holder) co_return fail();
    const nlohmann::json reply =
        intake::TryParseJson(request->downloadHandler() ? request->downloadHandler()->text() : std::string());
    const auto data = reply.is_object() ? reply.find("data") : reply.end();
    if (reply.is_discarded() || !reply.is_object() || data == reply.end() || !data->is_object()) {
        ZVDebugger::Error("ZVOSSClient::ZVOSSClient: the credential reply is not a credential");
        co_return fail();
    }
    IOSSClient& client = **holder;
    client.accessKeyId = Member(*data, "accessKey");
    client.accessKeySecret = Member(*data, "secretAccessKey");
    client.securityToken = Member(*data, "securityToken");
    client.region = Member(*data, "region");
    client.bucket = Member(*data, "bucket");
    client.uploadPath = Member(*data, "uploadPath");
    client.endpoint = Member(*data, "endpoint");
    if (client.accessKeyId.empty() || client.accessKeySecret.empty()) {
        ZVDebugger::Error("ZVOSSClient::ZVOSSClient: the credential reply has no key");
        co_return fail();
    }
    ZVOSSConfig::BucketName = client.bucket;
    ZVOSSConfig::UploadPath = client.uploadPath;
    if (callback) callback(true);
}

}  // namespace

void ZVOSSClient::GetAccess(std::function<void(bool)> callback) {
    if (SharedSettings::IsMainland())
        *m_ClientProxy = std::make_shared<AliyunOSSClient>();
    else
        *m_ClientProxy = std::make_shared<AwsOSSClient>();
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(callback));
    const auto answer = [pending](bool granted) {
        if (*pending) (*pending)(granted);
    };
    if (!AsyncCoroutineRunner::Run(RequestCredential(m_ClientProxy, answer))) answer(false);
}

void ZVOSSClient::UploadFile(const std::string& fileName, std::string data, IOSSClient::UploadCallback done) {
    auto bytes = std::make_shared<std::string>(std::move(data));
    std::weak_ptr<std::shared_ptr<IOSSClient>> current = m_ClientProxy;
    GetAccess([current, fileName, bytes, done](bool granted) {
        const auto holder = current.lock();
        if (!granted || !holder || !*holder) {
            if (done) done(false, ZVOSSConfig::UploadPath + "/" + fileName);
            return;
        }
        (*holder)->UploadFile(fileName, std::move(*bytes), done);
    });
}

}  // namespace dirudu
