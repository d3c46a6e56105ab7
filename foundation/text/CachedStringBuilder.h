#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/text/FormatArg.h"

namespace dirudu {

using FormatArgList = std::vector<FormatArg>;

// A text builder kept per thread and reused by every formatting call of that thread
// (cleared, never shrunk), so that formatting does not allocate a builder per call.
// StringUtility and Text each own one per thread.
class CachedStringBuilder {
public:
    static constexpr std::size_t InitialCapacity = 1024;

    bool IsCreated() const { return m_Created; }
    void Create();

    // Fills the format into the builder and returns a copy of the text. Throws
    // std::runtime_error "Format is invalid." for a missing format and FormatException for a
    // malformed one. A call made while this thread's builder is busy (an argument's text form
    // that formats again) uses a builder of its own.
    std::string Format(FormatText format, std::span<const FormatArg> args);

private:
    std::string m_Builder;
    bool m_Created = false;
    bool m_InUse = false;
};

// The operations StringUtility and Text share, each over its own per-thread builder.
namespace text_operations {
std::string FormatList(CachedStringBuilder& builder, FormatText format, const FormatArgList* args);
std::string GetFullName(CachedStringBuilder& builder, const std::type_info* type, FormatText name);
std::string GetByteLengthString(CachedStringBuilder& builder, std::int64_t byteLength);
}  // namespace text_operations

}  // namespace dirudu
