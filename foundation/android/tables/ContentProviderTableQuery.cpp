/*
 * Turns the conditions of a content query into one selection text, or none when there is nothing
 * to filter by.
 */
#include "foundation/android/tables/ContentProviderTableQuery.h"

#include "foundation/android/tables/TableDefinitionProvider.h"
#include "foundation/android/tables/WhereBuilder.h"

namespace dirudu {

std::optional<std::string> BuildSelection(const RowDescriptor& rowType, const std::vector<RowExpression>& predicates,
                                          const std::string& rawSelectionSQL)
{
    // Returning early means the predicates are not even translated, so they cannot raise errors.
    if (!rawSelectionSQL.empty()) return rawSelectionSQL;
    TableDefinitionProvider provider;
    WhereBuilder builder(provider);
    std::optional<std::string> text;
    for (const RowExpression& predicate : predicates) {
        std::string sql = builder.ToSql(rowType, predicate);
        if (sql.empty()) continue;
        // The brackets keep an OR inside one predicate from mixing with the AND. Three predicates
        // a, b and c become ((a) AND (b)) AND (c).
        text = text ? "(" + *text + ") AND (" + sql + ")" : sql;
    }
    return text;
}

} // namespace dirudu
