/*
 * Translates a predicate tree into SQL selection text by recursive descent, with each operation in
 * its own parentheses so the tree's grouping does not depend on SQL precedence. ToSql fetches the
 * table definition, and Recurse then picks a rule by node shape, passing members and calls to
 * their own helpers. Two flags travel down: isUnary marks a spot where the result must be a
 * condition by itself, and quote asks the provider for a quoted literal. The table definition is
 * shared state for the length of one translation, so a builder cannot run two at once.
 */
#include "foundation/android/tables/WhereBuilder.h"

#include <stdexcept>

namespace dirudu {

namespace {

// The text of a value pasted inside a '...' LIKE pattern: quotes doubled, and the pattern's
// wildcards escaped so that outside text only ever matches itself.
struct LikeLiteral {
    std::string Text;
    bool Escaped = false;
};

// The backslash is escaped too, because it is the escape character itself: 50%_a\b becomes
// 50\%\_a\\b. A doubled quote belongs to the SQL literal and not to the pattern, so it leaves
// Escaped unset.
LikeLiteral EscapeLike(const std::string& text)
{
    LikeLiteral literal;
    for (char c : text) {
        if (c == '\'') {
            literal.Text += "''";
        } else if (c == '%' || c == '_' || c == '\\') {
            literal.Text += '\\';
            literal.Text += c;
            literal.Escaped = true;
        } else {
            literal.Text += c;
        }
    }
    return literal;
}

std::string LikeClause(const std::string& target, const std::string& prefix, const LikeLiteral& literal,
                       const std::string& suffix)
{
    std::string text = "(" + target + " LIKE '" + prefix + literal.Text + suffix + "'";
    // SQLite's LIKE has no default escape character, so without this clause the added backslashes
    // would be matched as text.
    if (literal.Escaped) text += " ESCAPE '\\'";
    return text + ")";
}

} // namespace

std::string WhereBuilder::ToSql(const RowDescriptor& rowType, const RowExpression& predicate)
{
    _tableDef = _provider.GetTableDefinitionFor(rowType);
    // The root stands alone as a condition, so a lone bool property with column Done gives (Done =
    // 1), and a constant true gives (1=1).
    std::string sql = Recurse(predicate, true, true);
    _tableDef.reset();
    return sql;
}

std::string WhereBuilder::Recurse(const RowExpression& expression, bool isUnary, bool quote)
{
    const RowExpressionNode& node = expression.Node();
    switch (node.Node) {
    case ExpressionNode::Unary: {
        // The operand is again a condition of its own: negating a bool property gives (NOT (Done =
        // 1)).
        std::string operand = Recurse(node.Operands[0], true, true);
        return "(" + NodeTypeToString(node.Type, operand == "NULL") + " " + operand + ")";
    }
    case ExpressionNode::Binary: {
        // Operands are values here, so a bool property stays a bare column and true becomes 1,
        // giving (Done = 1) and not ((Done = 1) = (1=1)).
        std::string right = Recurse(node.Operands[1], false, true);
        std::string left = Recurse(node.Operands[0], false, true);
        // Only a bare NULL on the right switches the operator, as in (Name IS NULL); a quoted text
        // "NULL" does not compare equal.
        return "(" + left + " " + NodeTypeToString(node.Type, right == "NULL") + " " + right + ")";
    }
    case ExpressionNode::Constant: return ValueToString(node.Value, isUnary, quote);
    case ExpressionNode::Member: return RecurseMember(expression, isUnary, quote);
    case ExpressionNode::Call: return RecurseCall(expression);
    default: break;
    }
    throw std::invalid_argument("Unsupported expression: " + std::string(ExpressionNodeName(node.Node)));
}

std::string WhereBuilder::RecurseMember(const RowExpression& expression, bool isUnary, bool quote)
{
    const RowExpressionNode& node = expression.Node();
    if (node.Member == MemberKind::Property) {
        // The reference points into _tableDef, which must stay set until the text is built.
        const std::string& column = _tableDef->GetColumnNameFor(node.Name);
        const RowProperty* property = _tableDef->RowType().FindProperty(node.Name);
        if (isUnary && property && property->Type == RowPropertyType::Bool) return "(" + column + " = 1)";
        return column;
    }
    // A captured value is written into the SQL as a literal, exactly like a constant.
    if (node.Member == MemberKind::Field) return ValueToString(GetValue(expression), isUnary, quote);
    throw std::invalid_argument("Expression does not refer to a property or field: " + expression.ToString());
}

std::string WhereBuilder::RecurseCall(const RowExpression& expression)
{
    const RowExpressionNode& node = expression.Node();
    if (node.StringMethod && node.Target && node.Operands.size() == 1) {
        if (node.Name == "Contains" || node.Name == "StartsWith" || node.Name == "EndsWith") {
            std::string target = Recurse(*node.Target, false, true);
            // The argument is fetched unquoted because LikeClause adds the single quotes:
            // StartsWith("Lang") on column Name gives (Name LIKE 'Lang%').
            LikeLiteral argument = EscapeLike(Recurse(node.Operands[0], false, false));
            if (node.Name == "Contains") return LikeClause(target, "%", argument, "%");
            if (node.Name == "StartsWith") return LikeClause(target, "", argument, "%");
            return LikeClause(target, "%", argument, "");
        }
    }
    if (node.Name != "Contains") throw std::invalid_argument("Unsupported method call: " + node.Name);

    const RowExpression* collection = nullptr;
    const RowExpression* item = nullptr;
    // A static call carries the list as argument 0 and the item as argument 1; an instance call
    // has the list as its target.
    if (node.Extension && node.Operands.size() == 2) {
        collection = &node.Operands[0];
        item = &node.Operands[1];
    } else if (!node.Extension && node.Target && node.Operands.size() == 1) {
        collection = &*node.Target;
        item = &node.Operands[0];
    } else {
        throw std::invalid_argument("Unsupported method call: " + node.Name);
    }

    // The list is expanded into the SQL text, so it must be known without a row; a property here
    // throws.
    SqlValue values = GetValue(*collection);
    if (values.GetKind() != SqlValue::Kind::List)
        throw std::invalid_argument("the collection of Contains is not a list");
    // Nothing is in an empty list, so the test becomes (1=0). Returning here also keeps the resize
    // below from underflowing on an empty string.
    if (values.AsList().empty()) return ValueToString(false, true, false);
    std::string joined;
    for (const SqlValue& element : values.AsList()) joined += ValueToString(element, false, true) + ", ";
    // Drops the last ", ", so the list 1, 2 on column Id ends as (Id IN ("1", "2")).
    joined.resize(joined.size() - 2);
    return "(" + Recurse(*item, false, true) + " IN (" + joined + "))";
}

// rightIsNull matters only for Equal and NotEqual. Types without an operator here, such as the
// shifts and Convert, throw.
std::string WhereBuilder::NodeTypeToString(ExpressionType nodeType, bool rightIsNull)
{
    switch (nodeType) {
    case ExpressionType::Add: return "+";
    case ExpressionType::And: return "&";
    case ExpressionType::AndAlso: return "AND";
    case ExpressionType::Divide: return "/";
    case ExpressionType::Equal: return rightIsNull ? "IS" : "=";
    case ExpressionType::ExclusiveOr: return "^";
    case ExpressionType::GreaterThan: return ">";
    case ExpressionType::GreaterThanOrEqual: return ">=";
    case ExpressionType::LessThan: return "<";
    case ExpressionType::LessThanOrEqual: return "<=";
    case ExpressionType::Modulo: return "%";
    case ExpressionType::Multiply: return "*";
    case ExpressionType::Negate: return "-";
    case ExpressionType::Not: return "NOT";
    // "<> NULL" is never true in SQL; the null test is "IS NOT".
    case ExpressionType::NotEqual: return rightIsNull ? "IS NOT" : "<>";
    case ExpressionType::Or: return "|";
    case ExpressionType::OrElse: return "OR";
    case ExpressionType::Subtract: return "-";
    default: break;
    }
    throw std::invalid_argument("Unsupported node type: " + std::string(ExpressionTypeName(nodeType)));
}

SqlValue WhereBuilder::GetValue(const RowExpression& expression)
{
    const RowExpressionNode& node = expression.Node();
    if (node.Node == ExpressionNode::Constant) return node.Value;
    if (node.Node == ExpressionNode::Member && node.Member == MemberKind::Field) return node.Value;
    throw std::invalid_argument("Unsupported expression: " + std::string(ExpressionNodeName(node.Node)) +
                                " cannot be evaluated without a row");
}

std::string WhereBuilder::ValueToString(const SqlValue& value, bool isUnary, bool quote)
{
    // Bools are settled here and never reach the provider, so they stay unquoted whatever quote
    // says.
    if (value.GetKind() == SqlValue::Kind::Bool) {
        if (isUnary) return value.AsBool() ? "(1=1)" : "(1=0)";
        return value.AsBool() ? "1" : "0";
    }
    return _provider.ValueToString(value, quote);
}

} // namespace dirudu
