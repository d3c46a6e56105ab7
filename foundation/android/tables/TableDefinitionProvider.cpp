/*
 * Supplies table definitions and SQL literals to WhereBuilder.
 */
#include "foundation/android/tables/TableDefinitionProvider.h"

#include "foundation/android/tables/SqlValue.h"

namespace dirudu {

TableDefinition TableDefinitionProvider::GetTableDefinitionFor(const RowDescriptor& rowType)
{
    return TableDefinition(rowType);
}

std::string TableDefinitionProvider::ValueToString(const SqlValue& value, bool quate)
{
    std::string text = value.ToText();
    // Null stays bare, while the text NULL gains quotes, so WhereBuilder can tell them apart.
    if (!quate || value.IsNull()) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // For example, a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace dirudu
