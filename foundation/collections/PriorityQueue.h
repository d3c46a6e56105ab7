#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/collections/ValueText.h"

namespace dirudu {

// A binary min-heap: Dequeue gives an element that compares smallest under Less. Not
// stable: elements that compare equal come out in no promised order. No lock.
template <class T, class Less = std::less<T>>
class PriorityQueue {
public:
    explicit PriorityQueue(Less less = Less()) : m_Less(std::move(less)) {}

    int Count() const { return static_cast<int>(m_Data.size()); }

    void Enqueue(T item) {
        m_Data.push_back(std::move(item));
        SiftUp(m_Data.size() - 1);
    }

    // Throws std::out_of_range on an empty queue.
    T Dequeue() {
        if (m_Data.empty())
            throw std::out_of_range("The priority queue is empty.");
        T front = std::move(m_Data.front());
        if (m_Data.size() > 1)
            m_Data.front() = std::move(m_Data.back());
        m_Data.pop_back();
        SiftDown(0);
        return front;
    }

    const T& Peek() const {
        if (m_Data.empty())
            throw std::out_of_range("The priority queue is empty.");
        return m_Data.front();
    }

    // Removes the first element in storage order that equals item (by ==, not by Less).
    bool Remove(const T& item) {
        for (std::size_t i = 0; i < m_Data.size(); ++i) {
            if (!(m_Data[i] == item))
                continue;
            const std::size_t last = m_Data.size() - 1;
            if (i != last)
                m_Data[i] = std::move(m_Data[last]);
            m_Data.pop_back();
            if (i < m_Data.size()) {
                SiftUp(i);
                SiftDown(i);
            }
            return true;
        }
        return false;
    }

    // Storage order, not sorted.
    template <class Action>
    void ForEach(Action&& action) const {
        for (const T& item : m_Data)
            action(item);
    }

    std::string ToString() const {
        std::string text;
        for (const T& item : m_Data)
            text += ValueText(item) + " ";
        return text + "count = " + std::to_string(m_Data.size());
    }

    bool IsConsistent() const {
        for (std::size_t parent = 0; parent < m_Data.size(); ++parent) {
            for (std::size_t child = 2 * parent + 1; child <= 2 * parent + 2 && child < m_Data.size(); ++child)
                if (m_Less(m_Data[child], m_Data[parent]))
                    return false;
        }
        return true;
    }

private:
    // Stops at an equal parent, so an element never passes an equal one on its way up.
    void SiftUp(std::size_t child) {
        while (child > 0) {
            const std::size_t parent = (child - 1) / 2;
            if (!m_Less(m_Data[child], m_Data[parent]))
                break;
            std::swap(m_Data[child], m_Data[parent]);
            child = parent;
        }
    }

    void SiftDown(std::size_t parent) {
        while (true) {
            std::size_t child = 2 * parent + 1;
            if (child >= m_Data.size())
                break;
            if (child + 1 < m_Data.size() && m_Less(m_Data[child + 1], m_Data[child]))
                ++child;
            if (!m_Less(m_Data[child], m_Data[parent]))
                break;
            std::swap(m_Data[child], m_Data[parent]);
            parent = child;
        }
    }

    std::vector<T> m_Data;
    Less m_Less;
};

} // namespace dirudu
