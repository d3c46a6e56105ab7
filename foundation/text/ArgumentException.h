#pragma once

#include <stdexcept>
#include <string>

namespace dirudu {

// An argument that the callee refuses; names the argument.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const std::string& paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), m_Message(message), m_ParamName(paramName) {}

    const std::string& Message() const { return m_Message; }
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_Message;
    std::string m_ParamName;
};

}  // namespace dirudu
