#include "engine/net/Uri.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "intake/AsciiCase.h"

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string GetPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

int DefaultPort(const std::string& scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return -1;
}

}  // namespace

std::string Uri::Authority() const {
    if (IsDefaultPort || Port < 0) return Host;
    return Host + ":" + std::to_string(Port);
}

std::optional<Uri> Uri::TryParse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Refuse blanks and control characters outright: curl would accept some of them.
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return std::nullopt;

    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    Uri uri;
    uri.Scheme = intake::ToLowerAscii(GetPart(url.get(), CURLUPART_SCHEME));
    // Host names compare without case; keep them in lower case as the scheme.
    uri.Host = intake::ToLowerAscii(GetPart(url.get(), CURLUPART_HOST));
    if (uri.Scheme != "file" && uri.Host.empty()) return std::nullopt;

    const int defaultPort = DefaultPort(uri.Scheme);
    const std::string givenPort = GetPart(url.get(), CURLUPART_PORT);
    uri.Port = givenPort.empty() ? defaultPort : std::stoi(givenPort);
    uri.IsDefaultPort = uri.Port == defaultPort;

    uri.Path = GetPart(url.get(), CURLUPART_PATH);
    uri.Query = GetPart(url.get(), CURLUPART_QUERY);
    uri.Fragment = GetPart(url.get(), CURLUPART_FRAGMENT);
    uri.AbsoluteUri = GetPart(url.get(), CURLUPART_URL);
    return uri;
}

}  // namespace engine
