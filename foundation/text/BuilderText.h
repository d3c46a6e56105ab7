#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "foundation/text/CachedStringBuilder.h"
#include "foundation/text/FormatArg.h"

namespace dirudu {

// The formatting and small text helpers of the toolkit over a per-thread builder of Owner's own:
// each thread formats in its builder and gets a copy of the result. A missing format fails with
// "Format is invalid.", a missing argument list with "Args is invalid." (std::runtime_error); a
// malformed format with FormatException.
template <class Owner>
class BuilderText {
public:
    static std::string Format(FormatText format, const FormatArg& arg0) {
        const FormatArg args[] = {arg0};
        return Builder().Format(format, args);
    }
    static std::string Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1) {
        const FormatArg args[] = {arg0, arg1};
        return Builder().Format(format, args);
    }
    static std::string Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2) {
        const FormatArg args[] = {arg0, arg1, arg2};
        return Builder().Format(format, args);
    }
    static std::string Format(FormatText format, const FormatArgList* args) {
        return text_operations::FormatList(Builder(), format, args);
    }
    static std::string Format(FormatText format, std::initializer_list<FormatArg> args) {
        return Builder().Format(format, {args.begin(), args.size()});
    }

    // The type's full name, or the full name and the name joined by ".". A missing type fails
    // with "Type is invalid.".
    static std::string GetFullName(const std::type_info* type, FormatText name) {
        return text_operations::GetFullName(Builder(), type, name);
    }
    template <class T>
    static std::string GetFullName(FormatText name) {
        return GetFullName(&typeid(T), name);
    }

    // "1023 B", "1.50 KB", ... up to EB.
    static std::string GetByteLengthString(std::int64_t byteLength) {
        return text_operations::GetByteLengthString(Builder(), byteLength);
    }

    // Creates the calling thread's builder when it has none.
    static void CheckCachedStringBuilder() { Builder().Create(); }

private:
    static CachedStringBuilder& Builder() {
        thread_local CachedStringBuilder builder;
        return builder;
    }
};

}  // namespace dirudu
