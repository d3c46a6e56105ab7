/*
 * Turns a scalar predicate value into bare text, leaving any quoting to the caller.
 */
#include "foundation/android/tables/SqlValue.h"

#include <charconv>
#include <stdexcept>

namespace dirudu {

std::string SqlValue::ToText() const
{
    switch (m_Kind) {
    case Kind::Null: return "NULL";
    case Kind::Bool: return m_Bool ? "1" : "0";
    case Kind::Integer: return std::to_string(m_Integer);
    case Kind::Real: {
        // The shortest exact form of a double needs at most 24 characters, so 32 always suffice.
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, m_Real);
        return std::string(buffer, result.ptr);
    }
    case Kind::Text: return m_Text;
    case Kind::List: break;
    }
    throw std::invalid_argument("a list value has no text form");
}

} // namespace dirudu
