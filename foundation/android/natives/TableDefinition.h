#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu {

// The two-way map between a row class's properties and its column names.
class TableDefinition {
public:
    explicit TableDefinition(const RowDescriptor& rowType);

    template <class T>
    static TableDefinition Of()
    {
        return TableDefinition(RowDescriptorOf<T>());
    }

    // The mapped column; throws std::out_of_range for a property without one.
    const std::string& GetColumnNameFor(const std::string& propertyName) const;
    // The columns in property declaration order (a column shared by two properties is listed twice).
    std::vector<std::string> GetColumnNames() const;
    // The mapped property, or nothing.
    std::optional<std::string> GetPropertyNameFor(const std::string& columnName) const;
    const std::string& GetTableName() const { return m_TableName; }
    const RowDescriptor& RowType() const { return *m_RowType; }

private:
    const RowDescriptor* m_RowType;
    std::string m_TableName;
    std::vector<std::pair<std::string, std::string>> m_PropertyToColumnMap;
    std::unordered_map<std::string, std::string> m_ColumnToPropertyMap;
};

} // namespace dirudu
