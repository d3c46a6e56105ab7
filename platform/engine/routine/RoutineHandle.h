#pragma once

#include <cstdint>

namespace engine {

// Identifies a started routine. Stays valid as a value after the routine ends; IsRunning() tells
// whether it still runs. `co_await handle` inside another routine waits until it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : m_Index(index), m_Generation(generation) {}

    bool IsRunning() const;
    explicit operator bool() const { return m_Index != UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;

    std::uint32_t index() const { return m_Index; }
    std::uint32_t generation() const { return m_Generation; }

private:
    std::uint32_t m_Index = UINT32_MAX;
    std::uint32_t m_Generation = 0;
};

}  // namespace engine
