#pragma once
// The parts of a URI as android.net.Uri reads them: "content://authority/seg/seg", "file:///path".
#include <optional>
#include <string>
#include <vector>

namespace phone {

struct ParsedUri {
  std::string text;
  std::string scheme;     // empty for a relative reference
  std::string authority;  // empty when there is none
  std::string path;       // with its leading '/'
  std::vector<std::string> segments;
  std::string query;
  std::string fragment;

  static ParsedUri Parse(const std::string& text);
  std::optional<std::string> LastPathSegment() const;
  // content://authority followed by the segments, without query or fragment.
  std::string WithoutQuery() const;
  // Whether this URI equals other or lies below it (same scheme and authority, other's segments a prefix).
  bool IsAtOrBelow(const ParsedUri& other) const;
};

}  // namespace phone
