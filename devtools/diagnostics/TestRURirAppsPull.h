#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "home/icons/rurir/RURirAppConfig.h"

namespace dirudu {

class HttpRequestor;

// Fetches one page of the MR lab's application list from the application-store service when it
// starts and logs what came back. Main thread.
class TestRURirAppsPull : public engine::Behaviour {
public:
    static constexpr const char* LAB_LIST_QUERY =
        "?hardwareCode=1&versionCode=994&operatorCode=1&operatorCountryCode=1&appType=1&pageSize=10&pageNum=1&name"
        "&rand=1293712739";

    // The lab list of the services the home space talks to; may be changed before the first frame.
    std::string url;

    TestRURirAppsPull();
    ~TestRURirAppsPull() override;

    // A failed request has no answer to read: it is logged as failed and nothing is read.
    void OnReqFinished(bool isSuccess, const std::string& result);
    // Logs the JSON of a list of two applications, ids "1" and "2".
    std::string Encode();

    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<HttpRequestor> mRequstor;
};

}  // namespace dirudu
