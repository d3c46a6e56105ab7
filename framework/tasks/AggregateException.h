#pragma once

#include <exception>
#include <stdexcept>
#include <vector>

namespace dirudu {

// An error that holds the errors of one or more failed pieces of work.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions)
        : std::runtime_error("One or more errors occurred."), m_InnerExceptions(std::move(innerExceptions)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return m_InnerExceptions; }

private:
    std::vector<std::exception_ptr> m_InnerExceptions;
};

} // namespace dirudu
