#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace net_detail {
class WebRequestWorker;
struct Transfer;
}
class WebRequest;

// Receives the body of a web request. The transfer worker feeds it on its own thread;
// callers read the results on the main thread once the request is done.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    // The body as text; empty for handlers that do not keep it.
    virtual std::string text() const { return {}; }
    // The body as bytes; empty for handlers that do not keep it.
    virtual std::vector<std::uint8_t> data() const { return {}; }
    // Why the handler refused or failed to process the body; empty when it did not.
    std::string error() const { return m_Error; }

protected:
    DownloadHandler() = default;

    // Worker thread. Called once before the first byte; false (with m_Error set) stops the request.
    virtual bool Prepare() { return true; }
    // Worker thread. A new response begins (each redirect or retry of the body starts over).
    virtual void Restart() {}
    // Worker thread. false (with m_Error set) stops the transfer.
    virtual bool ReceiveData(const char* data, std::size_t size) = 0;
    // Worker thread. The whole body has arrived; false (with m_Error set) fails the request.
    virtual bool Complete() { return true; }
    // Worker thread. The transfer failed or was aborted: drop what was received.
    virtual void Abandon() {}
    // Main thread, before the request reads as done: work that needs the main thread.
    virtual bool CompleteOnMainThread() { return true; }

    std::string m_Error;

private:
    friend class net_detail::WebRequestWorker;
    friend struct net_detail::Transfer;
};

}  // namespace engine
