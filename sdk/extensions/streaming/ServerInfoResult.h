#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dirudu {

// An IPv4 end point as the search reads it from a reply.
struct IPEndPoint {
    std::string address;
    int port = 0;
    bool operator==(const IPEndPoint&) const = default;
};

// What a search of the streaming server gives its caller: the server's end point, or a failure
// with none.
struct ServerInfoResult {
    bool isSuccess = false;
    std::optional<IPEndPoint> endPoint;
};

using OnGetSearchResult = std::function<void(ServerInfoResult result)>;

}  // namespace dirudu
