#include "foundation/text/StringUtility.h"

namespace dirudu {
namespace {
thread_local CachedStringBuilder s_CachedStringBuilder;
}

std::string StringUtility::Format(FormatText format, const FormatArg& arg0) {
    const FormatArg args[] = {arg0};
    return s_CachedStringBuilder.Format(format, args);
}

std::string StringUtility::Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1) {
    const FormatArg args[] = {arg0, arg1};
    return s_CachedStringBuilder.Format(format, args);
}

std::string StringUtility::Format(FormatText format, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2) {
    const FormatArg args[] = {arg0, arg1, arg2};
    return s_CachedStringBuilder.Format(format, args);
}

std::string StringUtility::Format(FormatText format, const FormatArgList* args) {
    return text_operations::FormatList(s_CachedStringBuilder, format, args);
}

std::string StringUtility::Format(FormatText format, std::initializer_list<FormatArg> args) {
    return s_CachedStringBuilder.Format(format, {args.begin(), args.size()});
}

std::string StringUtility::GetFullName(const std::type_info* type, FormatText name) {
    return text_operations::GetFullName(s_CachedStringBuilder, type, name);
}

std::string StringUtility::GetByteLengthString(std::int64_t byteLength) {
    return text_operations::GetByteLengthString(s_CachedStringBuilder, byteLength);
}

void StringUtility::CheckCachedStringBuilder() { s_CachedStringBuilder.Create(); }

}  // namespace dirudu
