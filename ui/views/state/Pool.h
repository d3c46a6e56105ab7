#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <type_traits>
#include <utility>

namespace dirudu {

// A bounded FIFO pool of idle objects made by createFunc. At most Capacity objects wait idle;
// one returned beyond that goes to destroyFunc (or is dropped without one). A pool without a
// create function or with no capacity keeps nothing: it hands out default objects and disposes
// of every returned one. Objects handed out belong to the caller until returned.
template <typename T>
class Pool {
public:
    Pool(std::function<T()> createFunc, std::function<void(T&)> destroyFunc, int capacity, int initCount)
        : m_CreateFunc(std::move(createFunc)), m_DestroyFunc(std::move(destroyFunc)),
          m_Capacity(m_CreateFunc ? std::max(capacity, 0) : 0) {
        Allocate(initCount);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Clear(); }

    int Capacity() const { return m_Capacity; }
    int Count() const { return static_cast<int>(m_Buffer.size()); }

    // Adds up to count new idle objects, no more than the capacity leaves room for.
    void Allocate(int count) {
        const int room = std::min(count, m_Capacity - Count());
        for (int made = 0; made < room; ++made) m_Buffer.push(m_CreateFunc());
    }

    T GetObject() {
        if (m_Buffer.empty()) return m_CreateFunc ? m_CreateFunc() : T{};
        T object = std::move(m_Buffer.front());
        m_Buffer.pop();
        return object;
    }

    void PutObject(T object) {
        // Only pointer-like objects can be null.
        if constexpr (std::is_convertible_v<std::nullptr_t, T>) {
            if (object == nullptr) return;
        }
        if (Count() < m_Capacity) {
            m_Buffer.push(std::move(object));
        } else if (m_DestroyFunc) {
            m_DestroyFunc(object);
        }
    }

    void Clear() {
        while (!m_Buffer.empty()) {
            T object = std::move(m_Buffer.front());
            m_Buffer.pop();
            if (m_DestroyFunc) m_DestroyFunc(object);
        }
    }

private:
    std::queue<T> m_Buffer;
    std::function<T()> m_CreateFunc;
    std::function<void(T&)> m_DestroyFunc;
    int m_Capacity;
};

}  // namespace dirudu
