/*
 * Cuts a URI into its parts as plain text, without decoding escapes, and compares URIs by scheme,
 * authority and whole path segments. Parse strips the fragment first, then the scheme, authority
 * and query, and what remains is the path. The other methods work from the segments, not from the
 * original text.
 */
#include "phone/content/ParsedUri.h"

namespace phone {

ParsedUri ParsedUri::Parse(const std::string& text) {
  ParsedUri uri;
  uri.text = text;
  std::string rest = text;
  if (auto hash = rest.find('#'); hash != std::string::npos) {
    uri.fragment = rest.substr(hash + 1);
    rest.resize(hash);
  }
  // A scheme is letters, digits, '+', '-', '.' before the first ':' (and before any '/', '?').
  auto colon = rest.find(':');
  auto slash = rest.find_first_of("/?");
  // A colon after a slash or question mark belongs to the path or query: "a/b:c" has no scheme.
  if (colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash)) {
    uri.scheme = rest.substr(0, colon);
    rest = rest.substr(colon + 1);
  }
  if (rest.rfind("//", 0) == 0) {
    auto end = rest.find_first_of("/?", 2);
    uri.authority = rest.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    rest = end == std::string::npos ? std::string() : rest.substr(end);
  }
  if (auto q = rest.find('?'); q != std::string::npos) {
    uri.query = rest.substr(q + 1);
    rest.resize(q);
  }
  uri.path = rest;
  std::size_t at = 0;
  while (at < rest.size()) {
    auto next = rest.find('/', at);
    std::string segment = rest.substr(at, next == std::string::npos ? std::string::npos : next - at);
    // Empty pieces are dropped, so "/a//b/" gives the segments a and b.
    if (!segment.empty()) uri.segments.push_back(segment);
    if (next == std::string::npos) break;
    at = next + 1;
  }
  return uri;
}

std::optional<std::string> ParsedUri::LastPathSegment() const {
  if (segments.empty()) return std::nullopt;
  return segments.back();
}

std::string ParsedUri::WithoutQuery() const {
  std::string out = scheme.empty() ? std::string() : scheme + ":";
  if (!authority.empty()) out += "//" + authority;
  for (const auto& s : segments) out += "/" + s;
  return out;
}

bool ParsedUri::IsAtOrBelow(const ParsedUri& other) const {
  if (scheme != other.scheme || authority != other.authority) return false;
  if (other.segments.size() > segments.size()) return false;
  // The size check above keeps the index in range. Whole segments are compared, so notes2 is not
  // below notes.
  for (std::size_t i = 0; i < other.segments.size(); ++i)
    if (segments[i] != other.segments[i]) return false;
  return true;
}

}  // namespace phone
