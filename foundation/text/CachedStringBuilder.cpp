#include "foundation/text/CachedStringBuilder.h"

#include <stdexcept>

#include "foundation/text/CompositeFormatter.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

void CachedStringBuilder::Create() {
    if (m_Created) return;
    m_Builder.reserve(InitialCapacity);
    m_Created = true;
}

std::string CachedStringBuilder::Format(FormatText format, std::span<const FormatArg> args) {
    if (format.IsMissing()) throw std::runtime_error("Format is invalid.");
    if (m_InUse) {
        std::string nested;
        CompositeFormatter::AppendFormat(nested, format.View(), args);
        return nested;
    }
    Create();
    m_InUse = true;
    m_Builder.clear();
    try {
        CompositeFormatter::AppendFormat(m_Builder, format.View(), args);
    } catch (...) {
        m_InUse = false;
        throw;
    }
    m_InUse = false;
    return m_Builder;
}

namespace text_operations {

std::string FormatList(CachedStringBuilder& builder, FormatText format, const FormatArgList* args) {
    if (format.IsMissing()) throw std::runtime_error("Format is invalid.");
    if (args == nullptr) throw std::runtime_error("Args is invalid.");
    return builder.Format(format, *args);
}

std::string GetFullName(CachedStringBuilder& builder, const std::type_info* type, FormatText name) {
    if (type == nullptr) throw std::runtime_error("Type is invalid.");
    const std::string fullName = GetTypeFullName(*type);
    if (name.IsMissing() || name.View().empty()) return fullName;
    const FormatArg args[] = {fullName, name.View()};
    return builder.Format("{0}.{1}", args);
}

std::string GetByteLengthString(CachedStringBuilder& builder, std::int64_t byteLength) {
    struct Unit {
        int Shift;
        const char* Format;
    };
    // Each unit applies below the next power of 1024; exabytes hold everything above.
    static constexpr Unit kUnits[] = {{10, "{0:F2} KB"}, {20, "{0:F2} MB"}, {30, "{0:F2} GB"},
                                      {40, "{0:F2} TB"}, {50, "{0:F2} PB"}, {60, "{0:F2} EB"}};
    if (byteLength < 1024) {
        const FormatArg args[] = {byteLength};
        return builder.Format("{0} B", args);
    }
    for (const Unit& unit : kUnits) {
        if (unit.Shift == 60 || byteLength < (std::int64_t{1} << (unit.Shift + 10))) {
            const float value = static_cast<float>(byteLength) * (1.0f / static_cast<float>(std::int64_t{1} << unit.Shift));
            const FormatArg args[] = {value};
            return builder.Format(unit.Format, args);
        }
    }
    return {};
}

}  // namespace text_operations
}  // namespace dirudu
