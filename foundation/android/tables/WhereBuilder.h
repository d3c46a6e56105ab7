#pragma once

#include <optional>
#include <string>

#include "foundation/android/natives/TableDefinition.h"
#include "foundation/android/tables/IProvider.h"
#include "foundation/android/tables/RowExpression.h"

namespace dirudu {

// Translates a row predicate into SQL selection text. Translation errors throw
// std::invalid_argument; a property without a column throws std::out_of_range.
class WhereBuilder {
public:
    explicit WhereBuilder(IProvider& provider) : _provider(provider) {}

    template <class T>
    std::string ToSql(const RowExpression& predicate)
    {
        return ToSql(RowDescriptorOf<T>(), predicate);
    }
    std::string ToSql(const RowDescriptor& rowType, const RowExpression& predicate);

    static std::string NodeTypeToString(ExpressionType nodeType, bool rightIsNull);
    // The value of a sub-expression that does not depend on the row (a constant or a captured field).
    static SqlValue GetValue(const RowExpression& expression);

private:
    std::string Recurse(const RowExpression& expression, bool isUnary, bool quote);
    std::string RecurseMember(const RowExpression& expression, bool isUnary, bool quote);
    std::string RecurseCall(const RowExpression& expression);
    std::string ValueToString(const SqlValue& value, bool isUnary, bool quote);

    IProvider& _provider;
    std::optional<TableDefinition> _tableDef;
};

} // namespace dirudu
