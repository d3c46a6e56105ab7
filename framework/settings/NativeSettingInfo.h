#pragma once

#include <cstdint>
#include <string>

#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu {

// The pending write state of a cached row.
enum class DirtyType { NONE = 0, UPDATE = 1, INSERT = 2 };

// One row of the companion application's settings table ("_id", "name", "value").
struct NativeSettingInfo {
    static constexpr const char* RowClassName = "NativeSettingInfo";

    std::int32_t id = 0;  // 0 for a row made here
    std::string name;
    std::string value;
    DirtyType dirty = DirtyType::NONE;  // not a column

    // "id = <id>, <name> = <value>".
    std::string ToString() const;
    // The same with the value hidden for rows that hold account data or service credentials.
    std::string ToLogString() const;
    // Whether the row's value must not be written to a log.
    static bool IsSecret(const std::string& name);

    static void DescribeRow(RowBuilder<NativeSettingInfo>& row) {
        row.Property("id", &NativeSettingInfo::id, DataTablePropertyAttribute("_id"))
            .Property("name", &NativeSettingInfo::name, DataTablePropertyAttribute("name"))
            .Property("value", &NativeSettingInfo::value, DataTablePropertyAttribute("value"));
    }
};

}  // namespace dirudu
