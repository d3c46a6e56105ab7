#pragma once

#include <sstream>
#include <string>

namespace dirudu {

// The text of a value for messages: streamed when it can be, else a placeholder.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return "<value>";
    }
}

} // namespace dirudu
