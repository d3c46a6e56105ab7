#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/android/tables/SqlValue.h"

namespace dirudu {

// A predicate over one row class, written as a small expression tree that WhereBuilder turns
// into selection text. Build it from the helpers in dirudu::predicate and the operators below:
//   using namespace dirudu::predicate;
//   Prop("Id") > 0 && Prop("DisplayName").StartsWith("Lang")

// The operation of a node.
enum class ExpressionType {
    Add, And, AndAlso, Call, Conditional, Constant, Convert, Divide, Equal, ExclusiveOr, GreaterThan,
    GreaterThanOrEqual, LeftShift, LessThan, LessThanOrEqual, MemberAccess, Modulo, Multiply, Negate, Not,
    NotEqual, Or, OrElse, Parameter, RightShift, Subtract
};

// The shape of a node.
enum class ExpressionNode { Unary, Binary, Constant, Member, Call, Parameter, Conditional };

// What a member access names: a property of the row (a column), a captured value, or a
// method taken without calling it.
enum class MemberKind { Property, Field, Method };

std::string_view ExpressionTypeName(ExpressionType type);
std::string_view ExpressionNodeName(ExpressionNode node);

struct RowExpressionNode;

class RowExpression {
public:
    // A constant.
    template <class V>
        requires std::is_constructible_v<SqlValue, V>
    RowExpression(V&& value) : RowExpression(MakeConstant(SqlValue(std::forward<V>(value))))
    {
    }

    static RowExpression Make(RowExpressionNode node);

    const RowExpressionNode& Node() const { return *m_Node; }
    ExpressionType NodeType() const;

    // Calls of the string methods with one argument, turned into LIKE patterns.
    RowExpression Contains(RowExpression value) const;
    RowExpression StartsWith(RowExpression value) const;
    RowExpression EndsWith(RowExpression value) const;
    // Any other instance method call, by name (a "Contains" here is a list's own method).
    RowExpression Call(std::string method, std::vector<RowExpression> arguments) const;

    // Readable form of the expression, used in error messages.
    std::string ToString() const;

private:
    explicit RowExpression(std::shared_ptr<const RowExpressionNode> node) : m_Node(std::move(node)) {}
    static RowExpression MakeConstant(SqlValue value);

    std::shared_ptr<const RowExpressionNode> m_Node;
};

struct RowExpressionNode {
    ExpressionNode Node = ExpressionNode::Constant;
    ExpressionType Type = ExpressionType::Constant;
    SqlValue Value;                        // constant, or the value of a captured field
    std::string Name;                      // member or method name
    MemberKind Member = MemberKind::Property;
    bool StringMethod = false;             // a call of the string method Name
    bool Extension = false;                // a static (extension) call: the target is argument 0
    std::optional<RowExpression> Target;   // member or call target
    std::vector<RowExpression> Operands;   // unary [operand], binary [left, right], call arguments,
                                           // conditional [test, if true, if false]
};

RowExpression operator!(const RowExpression& operand);
RowExpression operator-(const RowExpression& operand);
RowExpression operator&&(const RowExpression& left, const RowExpression& right);
RowExpression operator||(const RowExpression& left, const RowExpression& right);
RowExpression operator==(const RowExpression& left, const RowExpression& right);
RowExpression operator!=(const RowExpression& left, const RowExpression& right);
RowExpression operator<(const RowExpression& left, const RowExpression& right);
RowExpression operator<=(const RowExpression& left, const RowExpression& right);
RowExpression operator>(const RowExpression& left, const RowExpression& right);
RowExpression operator>=(const RowExpression& left, const RowExpression& right);
RowExpression operator+(const RowExpression& left, const RowExpression& right);
RowExpression operator-(const RowExpression& left, const RowExpression& right);
RowExpression operator*(const RowExpression& left, const RowExpression& right);
RowExpression operator/(const RowExpression& left, const RowExpression& right);
RowExpression operator%(const RowExpression& left, const RowExpression& right);
RowExpression operator&(const RowExpression& left, const RowExpression& right);
RowExpression operator|(const RowExpression& left, const RowExpression& right);
RowExpression operator^(const RowExpression& left, const RowExpression& right);
RowExpression operator<<(const RowExpression& left, const RowExpression& right);
RowExpression operator>>(const RowExpression& left, const RowExpression& right);

namespace predicate {

// The row itself.
RowExpression Item();
// A property of the row; WhereBuilder reads it as that property's column.
RowExpression Prop(std::string propertyName);
// A value captured from the caller, by name.
RowExpression Field(std::string name, SqlValue value);
RowExpression Constant(SqlValue value);
// A method of target named without calling it.
RowExpression MethodGroup(RowExpression target, std::string method);
RowExpression Unary(ExpressionType type, RowExpression operand);
RowExpression Binary(ExpressionType type, RowExpression left, RowExpression right);
RowExpression Convert(RowExpression operand);
RowExpression Condition(RowExpression test, RowExpression ifTrue, RowExpression ifFalse);
// A static (extension) method call; Contains(collection, item) is the list test.
RowExpression StaticCall(std::string method, std::vector<RowExpression> arguments);
RowExpression Contains(RowExpression collection, RowExpression item);

} // namespace predicate

} // namespace dirudu
