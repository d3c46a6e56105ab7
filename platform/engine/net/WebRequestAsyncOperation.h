#pragma once

#include "engine/routine/AsyncOperation.h"

namespace engine {

class WebRequest;

// What SendWebRequest() gives: completes on the main thread when its request does.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    // The request, or nullptr once the request has been destroyed.
    WebRequest* webRequest() const { return m_Request; }

private:
    friend class WebRequest;
    explicit WebRequestAsyncOperation(WebRequest* request) : m_Request(request) {}
    void Finish() {
        if (!isDone()) Complete();
    }

    WebRequest* m_Request;
};

}  // namespace engine
