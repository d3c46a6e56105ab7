#pragma once

#include <optional>
#include <string>

namespace engine {

// An absolute URI split into the parts callers read. Parsing is strict: a text without
// a scheme, or with characters a URL may not hold, is refused.
struct Uri {
    std::string Scheme;    // lower case, e.g. "https"
    std::string Host;      // empty for file URIs without a host
    int Port = -1;         // the given port, else the scheme's default, else -1
    bool IsDefaultPort = true;
    std::string Path;      // "/" at least for http(s)
    std::string Query;     // without the leading '?'
    std::string Fragment;  // without the leading '#'
    std::string AbsoluteUri;

    // Host, followed by ":" and the port when the port is not the scheme's default.
    std::string Authority() const;

    static std::optional<Uri> TryParse(const std::string& text);
};

}  // namespace engine
