#pragma once

#include <stdexcept>
#include <string>

namespace dirudu {

// A position outside a container: what() is the message, ParamName() the argument at fault.
class IndexOutOfRangeError : public std::out_of_range {
public:
    static constexpr const char* MESSAGE = "索引超出范围";

    explicit IndexOutOfRangeError(std::string paramName = "index", const std::string& message = MESSAGE);

    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

} // namespace dirudu
