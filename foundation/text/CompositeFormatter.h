#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/text/FormatArg.h"

namespace dirudu {

// The error of a malformed composite format, a format item that does not fit its argument
// or an index beyond the arguments.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Composite formatting: numbered items "{index[,alignment][:format]}" with "{{" and "}}" as
// literal braces. Integers take the standard formats D, X, F, N, E and G, floating-point
// numbers F, N, E, G and R, each with an optional precision ("{0:D2}", "{0:F2}", "{0:x2}");
// any other specifier, the percent format P among them, is refused with FormatException.
// "{0,-8}" pads to the right, "{0,8}" to the left. Texts always use "." as decimal separator.
class CompositeFormatter {
public:
    static constexpr const char* InvalidFormatMessage = "Input string was not in a correct format.";
    static constexpr const char* IndexOutOfRangeMessage =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    static constexpr const char* InvalidSpecifierMessage = "Format specifier was invalid.";

    // Appends the filled format to `out`. Throws FormatException.
    static void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);

    // Appends one value written with an item format ("", "F2", "D2", ...). Throws FormatException.
    static void AppendValue(std::string& out, const FormatArg& value, std::string_view itemFormat);
};

}  // namespace dirudu
