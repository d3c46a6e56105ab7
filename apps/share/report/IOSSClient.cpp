/*
 * Uploads one object with a request signed by the derived class. UploadFile signs, builds the PUT
 * and hands it to a routine, which waits for the reply and reports through the callback.
 */
#include "apps/share/report/IOSSClient.h"

#include <chrono>
#include <memory>

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

// Taken by value: the arguments must live in the coroutine's frame while it is suspended, after
// UploadFile has returned.
engine::Routine SendPut(std::unique_ptr<engine::WebRequest> request, std::string logName, std::string key,
                        IOSSClient::UploadCallback done) {
    co_await request->SendWebRequest();
    const long status = request->responseCode();
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    ZVDebugger::Info(logName + "::UploadCallback: StatusCode {0},data {1}", status, text);
    // Both tests must hold, so a 403 reply counts as not stored whatever the transfer result is.
    if (done) done(request->result() == engine::WebRequest::Result::Success && status >= 200 && status < 300, key);
}

}  // namespace

void IOSSClient::UploadFile(const std::string& fileName, std::string data, UploadCallback done) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // The size has to be read before data is moved into the request.
    SignedPut put = Sign(fileName, data.size(), now);
    auto request = engine::WebRequest::Put(put.url, std::move(data));
    for (const auto& [name, value] : put.headers) request->SetRequestHeader(name, value);
    const engine::RoutineHandle running =
        AsyncCoroutineRunner::Run(SendPut(std::move(request), LogName(), uploadPath + "/" + fileName, done));
    // Here the callback runs before UploadFile returns, so callers must be ready for an answer
    // during the call.
    if (!running && done) done(false, uploadPath + "/" + fileName);
}

}  // namespace dirudu
