/*
 * Takes a button press through search, availability check and hand-over to the caller. PressStream
 * locks and makes the worker, FindStreamingServer asks its two asynchronous questions in turn, and
 * the outcome comes back as an address or nullptr. The callbacks hold locked and worker by
 * reference, so both must live as long as alive does.
 */
#include "sdk/extensions/streaming/StreamingServerFinder.h"

#include <utility>

#include "foundation/text/StringUtility.h"
#include "sdk/extensions/streaming/LocalServerSearcher.h"
#include "sdk/extensions/streaming/NetWorkBehaviour.h"
#include "sdk/extensions/streaming/NetWorkClient.h"

namespace dirudu {

void ListenIfNone(std::unique_ptr<NetWorkBehaviour>& worker) {
    if (worker) return;
    worker = std::make_unique<NetWorkBehaviour>();
    worker->Listen();
}

namespace {

void FindStreamingServer(std::unique_ptr<NetWorkBehaviour>& worker, const StreamingCapture::Log& log,
                         std::weak_ptr<bool> alive, std::function<void(const std::string* address)> found) {
    LocalServerSearcher::Instance().Search([&worker, log, alive, found = std::move(found)](ServerInfoResult result) {
        if (alive.expired()) return;
        log(LogLevel::Info, StringUtility::Format("[FPStreammingCast] Get the server result:{0} ip:{1}", result.isSuccess,
                                                  result.endPoint ? result.endPoint->address : std::string()));
        if (!result.isSuccess || !result.endPoint) {
            log(LogLevel::Error, "[FPStreammingCast] Can not find the server...");
            found(nullptr);
            return;
        }
        ListenIfNone(worker);
        const std::string address = result.endPoint->address;
        worker->CheckServerAvailable(address, [&worker, log, alive, address, found](bool available) {
            if (alive.expired()) return;
            log(LogLevel::Info, StringUtility::Format("[FPStreammingCast] Is the server {0} ok? {1}", address, available));
            if (!available) {
                // An open worker is kept for the next press; a closed one is dropped so that
                // ListenIfNone makes a fresh one.
                if (worker && worker->IsClosed()) worker.reset();
                found(nullptr);
                return;
            }
            // Points to this callback's own copy, so a receiver that goes on asynchronously must
            // copy the string.
            found(&address);
        });
    });
}

}  // namespace

// press.stop, press.found and press.linkLost are called without a test and must be set. answer may
// be empty and is used only for a stop, while a start reports through press.found.
void PressStream(bool& locked, bool started, std::unique_ptr<NetWorkBehaviour>& worker, const StreamingCapture::Log& log,
                 std::weak_ptr<bool> alive, StreamPress press, const std::function<void(bool result)>& answer) {
    if (locked) return;
    locked = true;
    ListenIfNone(worker);
    if (started) {
        press.stop();
        locked = false;
        if (answer) answer(true);
        return;
    }
    FindStreamingServer(worker, log, alive, [&locked, &worker, alive, press = std::move(press)](const std::string* address) {
        if (!address) {
            // Released before press.found, so that handler may begin a new press at once.
            locked = false;
            press.found(nullptr);
            return;
        }
        // Subscribed before press.found, so a link lost while the caller starts its capture is
        // reported too.
        if (NetWorkClient* client = worker ? worker->Client() : nullptr)
            client->OnDisconnect += [alive, lost = press.linkLost] {
                if (!alive.expired()) lost();
            };
        press.found(address);
    });
}

}  // namespace dirudu
