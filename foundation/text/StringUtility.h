#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "foundation/text/CachedStringBuilder.h"
#include "foundation/text/FormatArg.h"

namespace dirudu {

// Allocation-light formatting and small text helpers of the toolkit. Safe from any thread:
// each thread formats in its own cached builder and gets a copy of the result.
// A missing format fails with "Format is invalid.", a missing argument list with
// "Args is invalid." (std::runtime_error); a malformed format with FormatException.
class StringUtility {
public:
    static std::string Format(FormatText format, const FormatArg& arg0);
    static std::string Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1);
    static std::string Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2);
    static std::string Format(FormatText format, const FormatArgList* args);
    static std::string Format(FormatText format, std::initializer_list<FormatArg> args);

    // The type's full name, or the full name and the name joined by ".". A missing type fails
    // with "Type is invalid.".
    static std::string GetFullName(const std::type_info* type, FormatText name);
    template <class T>
    static std::string GetFullName(FormatText name) {
        return GetFullName(&typeid(T), name);
    }

    // "1023 B", "1.50 KB", ... up to EB.
    static std::string GetByteLengthString(std::int64_t byteLength);

    // Creates the calling thread's builder when it has none.
    static void CheckCachedStringBuilder();
};

}  // namespace dirudu
