#include "app/dirudu-services/RequestHead.h"

#include <algorithm>
#include <cctype>

#include "intake/AsciiCase.h"

namespace dirudu {

namespace {

RequestHead Refuse(int status, std::string reason) {
    RequestHead head;
    head.Verdict = RequestHead::State::Refused;
    head.Status = status;
    head.Reason = std::move(reason);
    return head;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Control characters other than a tab end a field early in one reader and not in another.
bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

}  // namespace

RequestHead RequestHead::Inspect(std::string_view bytes, const ServerLimits& limits) {
    const std::size_t end = bytes.find("\r\n\r\n");
    const std::string_view head = end == std::string_view::npos ? bytes : bytes.substr(0, end + 4);
    if (head.size() > limits.MaxHeadBytes) return Refuse(431, "the request head is too large");
    // Every line after the request line holds one field.
    const auto lines = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    if (lines > limits.MaxHeaderFields + (end == std::string_view::npos ? 1 : 2))
        return Refuse(431, "the request has too many header fields");
    if (end == std::string_view::npos) return {};

    RequestHead result;
    result.Size = head.size();
    bool transferEncoding = false;
    std::size_t at = 0;
    for (bool first = true;; first = false) {
        const std::size_t lineEnd = head.find("\r\n", at);
        const std::string_view line = head.substr(at, lineEnd - at);
        at = lineEnd + 2;
        if (line.empty()) break;
        if (HasControl(line)) return Refuse(400, "the request head holds a control character");
        if (first) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t')
            return Refuse(400, "a header line is malformed");
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (intake::EqualsIgnoreCaseAscii(name, "Transfer-Encoding")) {
            transferEncoding = true;
        } else if (intake::EqualsIgnoreCaseAscii(name, "Content-Length")) {
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
                return Refuse(400, "Content-Length is not a length");
            const std::uint64_t length = std::stoull(std::string(value));
            if (result.ContentLength && *result.ContentLength != length)
                return Refuse(400, "the request has two different Content-Length values");
            result.ContentLength = length;
        }
    }
    // Two framings of one body let a proxy and this server see different requests.
    if (transferEncoding && result.ContentLength)
        return Refuse(400, "the request has both Content-Length and Transfer-Encoding");
    if (transferEncoding) return Refuse(411, "a request body needs a Content-Length");
    result.Verdict = State::Ready;
    return result;
}

}  // namespace dirudu
