#pragma once

#include <string>

namespace dirudu {

// Text made safe to stand in an HTML page's text or a quoted attribute: the five markup
// characters become entities and control characters are dropped.
std::string EscapeHtml(const std::string& text);

}  // namespace dirudu
