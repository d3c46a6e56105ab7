#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/extensions/streaming/StreamingCapture.h"

namespace dirudu {

class NetWorkBehaviour;

// Makes a listening worker when there is none.
void ListenIfNone(std::unique_ptr<NetWorkBehaviour>& worker);

// Searches the local network for the streaming server and asks it over the worker (made when
// there is none by then) whether it takes a stream; the search result, a failed search and the
// server's answer are logged under "[FPStreammingCast]". A worker whose connection was refused is
// dropped, as it serves one connection. `found` gets the server's address, or nullptr when none
// was found or it refused; nothing is called once `alive` has expired. Main thread only.
void FindStreamingServer(std::unique_ptr<NetWorkBehaviour>& worker, const StreamingCapture::Log& log,
                         std::weak_ptr<bool> alive, std::function<void(const std::string* address)> found);

}  // namespace dirudu
