/*
 * Derives a table name and a two-way property and column map from a row descriptor. The
 * constructor does all the work and the lookups only read, so a definition does not change once
 * built. It keeps a pointer to the descriptor, which has to outlive it.
 */
#include "foundation/android/natives/TableDefinition.h"

#include <stdexcept>

#include "foundation/android/natives/StringExtensions.h"

namespace dirudu {

TableDefinition::TableDefinition(const RowDescriptor& rowType)
    : m_RowType(&rowType), m_TableName(StringExtensions::FirstCharToLower(rowType.ClassName()))
{
    for (const RowProperty& property : rowType.Properties()) {
        // An attribute's name is taken as written; a property Title without an attribute gets the
        // column title.
        std::string column = property.Attribute ? property.Attribute->PropertyName()
                                                : StringExtensions::FirstCharToLower(property.Name);
        m_PropertyToColumnMap.emplace_back(property.Name, column);
        // With a shared column the later property wins here, while the list above keeps both
        // pairs.
        m_ColumnToPropertyMap[column] = property.Name;
    }
}

const std::string& TableDefinition::GetColumnNameFor(const std::string& propertyName) const
{
    for (const auto& [property, column] : m_PropertyToColumnMap) {
        if (property == propertyName) return column;
    }
    throw std::out_of_range("no column for property " + propertyName + " in " + m_TableName);
}

std::vector<std::string> TableDefinition::GetColumnNames() const
{
    std::vector<std::string> columns;
    columns.reserve(m_PropertyToColumnMap.size());
    for (const auto& entry : m_PropertyToColumnMap) columns.push_back(entry.second);
    return columns;
}

std::optional<std::string> TableDefinition::GetPropertyNameFor(const std::string& columnName) const
{
    auto found = m_ColumnToPropertyMap.find(columnName);
    if (found == m_ColumnToPropertyMap.end()) return std::nullopt;
    return found->second;
}

} // namespace dirudu
