#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dirudu {

// A value inside a row predicate: null, a boolean, an integer, a real number, a text or a
// list of values (for "contains" tests).
class SqlValue {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List };

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(bool value) : m_Kind(Kind::Bool), m_Bool(value) {}
    SqlValue(int value) : m_Kind(Kind::Integer), m_Integer(value) {}
    SqlValue(long value) : m_Kind(Kind::Integer), m_Integer(value) {}
    SqlValue(long long value) : m_Kind(Kind::Integer), m_Integer(value) {}
    SqlValue(double value) : m_Kind(Kind::Real), m_Real(value) {}
    SqlValue(float value) : m_Kind(Kind::Real), m_Real(value) {}
    SqlValue(const char* value) : m_Kind(Kind::Text), m_Text(value) {}
    SqlValue(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}
    SqlValue(std::vector<SqlValue> values) : m_Kind(Kind::List), m_List(std::move(values)) {}

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool AsBool() const { return m_Bool; }
    int64_t AsInteger() const { return m_Integer; }
    double AsReal() const { return m_Real; }
    const std::string& AsText() const { return m_Text; }
    const std::vector<SqlValue>& AsList() const { return m_List; }

    // Plain text form: integers in decimal, reals in their shortest exact form, booleans as 1
    // or 0, null as "NULL"; a list has none and throws std::invalid_argument.
    std::string ToText() const;

private:
    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<SqlValue> m_List;
};

} // namespace dirudu
