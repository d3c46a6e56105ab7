/*
 * Builds the expression trees that describe row predicates and prints them as readable text. The
 * factory functions and overloaded operators evaluate nothing: each fills a node and passes it to
 * Make, which freezes it behind a shared pointer. The kind of node decides which of its fields
 * count, and ToString relies on that, reading operands and targets by position without checking
 * them. The query code later translates such trees to SQL.
 */
#include "foundation/android/tables/RowExpression.h"

namespace dirudu {

// The switch has no default, so a compiler can warn when a new enumerator is left out. A value
// outside the enumeration gives Unknown.
std::string_view ExpressionTypeName(ExpressionType type)
{
    switch (type) {
    case ExpressionType::Add: return "Add";
    case ExpressionType::And: return "And";
    case ExpressionType::AndAlso: return "AndAlso";
    case ExpressionType::Call: return "Call";
    case ExpressionType::Conditional: return "Conditional";
    case ExpressionType::Constant: return "Constant";
    case ExpressionType::Convert: return "Convert";
    case ExpressionType::Divide: return "Divide";
    case ExpressionType::Equal: return "Equal";
    case ExpressionType::ExclusiveOr: return "ExclusiveOr";
    case ExpressionType::GreaterThan: return "GreaterThan";
    case ExpressionType::GreaterThanOrEqual: return "GreaterThanOrEqual";
    case ExpressionType::LeftShift: return "LeftShift";
    case ExpressionType::LessThan: return "LessThan";
    case ExpressionType::LessThanOrEqual: return "LessThanOrEqual";
    case ExpressionType::MemberAccess: return "MemberAccess";
    case ExpressionType::Modulo: return "Modulo";
    case ExpressionType::Multiply: return "Multiply";
    case ExpressionType::Negate: return "Negate";
    case ExpressionType::Not: return "Not";
    case ExpressionType::NotEqual: return "NotEqual";
    case ExpressionType::Or: return "Or";
    case ExpressionType::OrElse: return "OrElse";
    case ExpressionType::Parameter: return "Parameter";
    case ExpressionType::RightShift: return "RightShift";
    case ExpressionType::Subtract: return "Subtract";
    }
    return "Unknown";
}

// Names the shape of a node, where ExpressionTypeName names its operation: an addition is a
// BinaryExpression of type Add.
std::string_view ExpressionNodeName(ExpressionNode node)
{
    switch (node) {
    case ExpressionNode::Unary: return "UnaryExpression";
    case ExpressionNode::Binary: return "BinaryExpression";
    case ExpressionNode::Constant: return "ConstantExpression";
    case ExpressionNode::Member: return "MemberExpression";
    case ExpressionNode::Call: return "MethodCallExpression";
    case ExpressionNode::Parameter: return "ParameterExpression";
    case ExpressionNode::Conditional: return "ConditionalExpression";
    }
    return "Expression";
}

namespace {

// These are C++ style symbols for display, not SQL. A type without a symbol, such as Call, yields
// its name.
std::string_view OperatorSymbol(ExpressionType type)
{
    switch (type) {
    case ExpressionType::Add: return "+";
    case ExpressionType::And: return "&";
    case ExpressionType::AndAlso: return "&&";
    case ExpressionType::Divide: return "/";
    case ExpressionType::Equal: return "==";
    case ExpressionType::ExclusiveOr: return "^";
    case ExpressionType::GreaterThan: return ">";
    case ExpressionType::GreaterThanOrEqual: return ">=";
    case ExpressionType::LeftShift: return "<<";
    case ExpressionType::LessThan: return "<";
    case ExpressionType::LessThanOrEqual: return "<=";
    case ExpressionType::Modulo: return "%";
    case ExpressionType::Multiply: return "*";
    case ExpressionType::NotEqual: return "!=";
    case ExpressionType::Or: return "|";
    case ExpressionType::OrElse: return "||";
    case ExpressionType::RightShift: return ">>";
    case ExpressionType::Subtract: return "-";
    default: return ExpressionTypeName(type);
    }
}

// Writes a value the way ToString shows it: text in double quotes, flags as True or False, lists
// in braces. Quotes inside the text are not escaped, so the output is meant for reading and not
// for parsing.
std::string ValueText(const SqlValue& value)
{
    switch (value.GetKind()) {
    case SqlValue::Kind::Null: return "null";
    case SqlValue::Kind::Bool: return value.AsBool() ? "True" : "False";
    case SqlValue::Kind::Text: return "\"" + value.AsText() + "\"";
    case SqlValue::Kind::List: {
        std::string text = "{";
        // Recursion formats each element by its own kind, so a list of the texts a and b prints as
        // {"a", "b"}.
        for (size_t i = 0; i < value.AsList().size(); ++i) text += (i ? ", " : "") + ValueText(value.AsList()[i]);
        return text + "}";
    }
    default: return value.ToText();
    }
}

// Prints the arguments from index first onwards, separated by commas; the result is empty when
// first is at or past the end.
std::string JoinArguments(const std::vector<RowExpression>& arguments, size_t first)
{
    std::string text;
    for (size_t i = first; i < arguments.size(); ++i) text += (i > first ? ", " : "") + arguments[i].ToString();
    return text;
}

} // namespace

// The node becomes const here. Copies of an expression can therefore share one subtree, since
// nobody can change it through another copy.
RowExpression RowExpression::Make(RowExpressionNode node)
{
    return RowExpression(std::make_shared<const RowExpressionNode>(std::move(node)));
}

RowExpression RowExpression::MakeConstant(SqlValue value)
{
    // Node and Type are both set because different readers use them: ToString goes by Node,
    // NodeType returns Type.
    RowExpressionNode node;
    node.Node = ExpressionNode::Constant;
    node.Type = ExpressionType::Constant;
    node.Value = std::move(value);
    return Make(std::move(node));
}

ExpressionType RowExpression::NodeType() const
{
    return m_Node->Type;
}

// Shared by the three text tests below. The StringMethod flag is what sets them apart from a
// general Call that happens to use the same method name.
static RowExpression StringMethodCall(const RowExpression& target, std::string method, RowExpression argument)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Call;
    node.Type = ExpressionType::Call;
    node.Name = std::move(method);
    node.StringMethod = true;
    // Copies the expression handle, and with it shares the existing subtree.
    node.Target = target;
    node.Operands.push_back(std::move(argument));
    return RowExpression::Make(std::move(node));
}

// Asks whether this expression's text contains value. Membership in a collection is a different
// node, made by predicate::Contains.
RowExpression RowExpression::Contains(RowExpression value) const
{
    return StringMethodCall(*this, "Contains", std::move(value));
}

RowExpression RowExpression::StartsWith(RowExpression value) const
{
    return StringMethodCall(*this, "StartsWith", std::move(value));
}

RowExpression RowExpression::EndsWith(RowExpression value) const
{
    return StringMethodCall(*this, "EndsWith", std::move(value));
}

// A general method call on this expression. It sets neither the StringMethod nor the Extension
// flag, and the method name is not checked here.
RowExpression RowExpression::Call(std::string method, std::vector<RowExpression> arguments) const
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Call;
    node.Type = ExpressionType::Call;
    node.Name = std::move(method);
    node.Target = *this;
    node.Operands = std::move(arguments);
    return Make(std::move(node));
}

// Works recursively from the node outwards. Comparing Prop("Name") with the constant text Bob by
// == prints as (item.Name == "Bob").
std::string RowExpression::ToString() const
{
    const RowExpressionNode& node = *m_Node;
    switch (node.Node) {
    case ExpressionNode::Constant: return ValueText(node.Value);
    case ExpressionNode::Parameter: return "item";
    case ExpressionNode::Member:
        // A field shows its name and not its value: one named limit prints as value(limit).
        if (node.Member == MemberKind::Field) return "value(" + node.Name + ")";
        // A member without a target is printed as if it belonged to the row item.
        return (node.Target ? node.Target->ToString() : std::string("item")) + "." + node.Name;
    case ExpressionNode::Unary:
        // Unary operations are written like calls, for example Not(item.Done).
        return std::string(ExpressionTypeName(node.Type)) + "(" + node.Operands[0].ToString() + ")";
    case ExpressionNode::Binary:
        // Every binary node brings its own brackets, so the grouping of the tree stays visible
        // without precedence rules.
        return "(" + node.Operands[0].ToString() + " " + std::string(OperatorSymbol(node.Type)) + " " +
               node.Operands[1].ToString() + ")";
    case ExpressionNode::Call:
        // This has to come before the next line, which dereferences Target: calls made by
        // StaticCall have none.
        if (node.Extension) return node.Name + "(" + JoinArguments(node.Operands, 0) + ")";
        return node.Target->ToString() + "." + node.Name + "(" + JoinArguments(node.Operands, 0) + ")";
    case ExpressionNode::Conditional:
        // The operands are in the order test, value if true, value if false.
        return "IIF(" + JoinArguments(node.Operands, 0) + ")";
    }
    return {};
}

namespace predicate {

// Stands for the row under test. It carries no name, so each such node prints as item.
RowExpression Item()
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Parameter;
    node.Type = ExpressionType::Parameter;
    return RowExpression::Make(std::move(node));
}

// Takes the name of a property, not of a column, and does not check that the row class has it.
RowExpression Prop(std::string propertyName)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Member;
    node.Type = ExpressionType::MemberAccess;
    node.Member = MemberKind::Property;
    node.Name = std::move(propertyName);
    node.Target = Item();
    return RowExpression::Make(std::move(node));
}

// A named value from outside the row. The value is stored when the node is built, so the predicate
// does not follow later assignments to the source variable.
RowExpression Field(std::string name, SqlValue value)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Member;
    node.Type = ExpressionType::MemberAccess;
    node.Member = MemberKind::Field;
    node.Name = std::move(name);
    node.Value = std::move(value);
    return RowExpression::Make(std::move(node));
}

RowExpression Constant(SqlValue value)
{
    return RowExpression(std::move(value));
}

// Names a method of target without calling it, so there are no operands; it prints like a member
// access.
RowExpression MethodGroup(RowExpression target, std::string method)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Member;
    node.Type = ExpressionType::MemberAccess;
    node.Member = MemberKind::Method;
    node.Name = std::move(method);
    node.Target = std::move(target);
    return RowExpression::Make(std::move(node));
}

// The caller has to pass a type that takes one operand, as nothing here rejects, say, Add.
RowExpression Unary(ExpressionType type, RowExpression operand)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Unary;
    node.Type = type;
    node.Operands.push_back(std::move(operand));
    return RowExpression::Make(std::move(node));
}

// Left is stored at index 0 and right at index 1. Readers depend on that order, which matters for
// operations such as Subtract and LessThan.
RowExpression Binary(ExpressionType type, RowExpression left, RowExpression right)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Binary;
    node.Type = type;
    node.Operands.push_back(std::move(left));
    node.Operands.push_back(std::move(right));
    return RowExpression::Make(std::move(node));
}

// Keeps the conversion as a node of its own around the operand, so it prints as Convert(item.Age).
RowExpression Convert(RowExpression operand)
{
    return Unary(ExpressionType::Convert, std::move(operand));
}

RowExpression Condition(RowExpression test, RowExpression ifTrue, RowExpression ifFalse)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Conditional;
    node.Type = ExpressionType::Conditional;
    // Exactly three operands, in the order that ToString prints them inside IIF.
    node.Operands = {std::move(test), std::move(ifTrue), std::move(ifFalse)};
    return RowExpression::Make(std::move(node));
}

// A call without a target object: Extension is set and whatever the method works on is the first
// argument.
RowExpression StaticCall(std::string method, std::vector<RowExpression> arguments)
{
    RowExpressionNode node;
    node.Node = ExpressionNode::Call;
    node.Type = ExpressionType::Call;
    node.Name = std::move(method);
    node.Extension = true;
    node.Operands = std::move(arguments);
    return RowExpression::Make(std::move(node));
}

// The collection comes first and the item second. A list of the texts a and b tested against
// Prop("Name") prints as Contains({"a", "b"}, item.Name).
RowExpression Contains(RowExpression collection, RowExpression item)
{
    return StaticCall("Contains", {std::move(collection), std::move(item)});
}

} // namespace predicate

// Applied to an expression, ! and - wrap it in a new node and leave the operand itself unchanged.
RowExpression operator!(const RowExpression& operand) { return predicate::Unary(ExpressionType::Not, operand); }
RowExpression operator-(const RowExpression& operand) { return predicate::Unary(ExpressionType::Negate, operand); }

// Defines an operator that records its two operands in a Binary node. Overloaded && and || do not
// short-circuit, so both sides are always built, and the result is an expression, not a bool.
#define DIRUDU_BINARY_OPERATOR(op, type)                                          \
    RowExpression operator op(const RowExpression& left, const RowExpression& right) \
    {                                                                             \
        return predicate::Binary(ExpressionType::type, left, right);              \
    }

// C++ precedence still shapes the tree: a == b && c == d becomes AndAlso over two Equal nodes,
// while a & b == c groups as a & (b == c) and needs brackets for the other reading. The logical &&
// and || give AndAlso and OrElse, the bitwise & and | give And and Or, and the two pairs remain
// distinct node types.
DIRUDU_BINARY_OPERATOR(&&, AndAlso)
DIRUDU_BINARY_OPERATOR(||, OrElse)
DIRUDU_BINARY_OPERATOR(==, Equal)
DIRUDU_BINARY_OPERATOR(!=, NotEqual)
DIRUDU_BINARY_OPERATOR(<, LessThan)
DIRUDU_BINARY_OPERATOR(<=, LessThanOrEqual)
DIRUDU_BINARY_OPERATOR(>, GreaterThan)
DIRUDU_BINARY_OPERATOR(>=, GreaterThanOrEqual)
DIRUDU_BINARY_OPERATOR(+, Add)
DIRUDU_BINARY_OPERATOR(-, Subtract)
DIRUDU_BINARY_OPERATOR(*, Multiply)
DIRUDU_BINARY_OPERATOR(/, Divide)
DIRUDU_BINARY_OPERATOR(%, Modulo)
DIRUDU_BINARY_OPERATOR(&, And)
DIRUDU_BINARY_OPERATOR(|, Or)
DIRUDU_BINARY_OPERATOR(^, ExclusiveOr)
DIRUDU_BINARY_OPERATOR(<<, LeftShift)
DIRUDU_BINARY_OPERATOR(>>, RightShift)

#undef DIRUDU_BINARY_OPERATOR

} // namespace dirudu
