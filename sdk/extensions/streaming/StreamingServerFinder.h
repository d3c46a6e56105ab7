#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/extensions/streaming/StreamingCapture.h"

namespace dirudu {

class NetWorkBehaviour;

// Makes a listening worker when there is none.
void ListenIfNone(std::unique_ptr<NetWorkBehaviour>& worker);

// What a stream button's press does before a capture starts, alike for the casts that stream.
// A press while `locked` (an earlier press still searches or starts) is ignored. A running stream
// (`started`) is stopped by `press.stop` and the press answered true at once. Otherwise the press
// locks, and the local network is searched for the streaming server, which is asked over the
// worker (made when there is none) whether it takes a stream; the search result, a failed search
// and the server's answer are logged under "[FPStreammingCast]". A worker whose connection was
// refused is dropped, as it serves one connection. When no server takes the stream, the lock is let
// go and `press.found` gets nullptr; when one does, `press.linkLost` is subscribed to the loss of
// its link and `press.found` gets its address, the lock still held. Nothing is called once `alive`
// has expired. Main thread only.
struct StreamPress {
    std::function<void()> stop;
    std::function<void()> linkLost;
    std::function<void(const std::string* address)> found;
};
void PressStream(bool& locked, bool started, std::unique_ptr<NetWorkBehaviour>& worker, const StreamingCapture::Log& log,
                 std::weak_ptr<bool> alive, StreamPress press, const std::function<void(bool result)>& answer);

}  // namespace dirudu
