#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace dirudu {

// Reusable objects by type: each type has a first-in first-out queue of idle objects, filled with
// InitCount default-made ones whenever it runs empty. Objects move in and out (a buffer keeps its
// storage). Put checks nothing: an object put twice is handed out twice. No lock: users that share
// a pool between threads lock around Get, Put and Clear themselves.
class ObjectPool {
public:
    static constexpr std::int32_t InitCount = 100;

    template <class T>
    T Get() {
        std::deque<T>& queue = QueueOf<T>();
        if (queue.empty())
            for (std::int32_t i = 0; i < InitCount; ++i) queue.emplace_back();
        T object = std::move(queue.front());
        queue.pop_front();
        return object;
    }

    template <class T>
    void Put(T data) {
        QueueOf<T>().push_back(std::move(data));
    }

    void Clear() { m_CachePoolDict.clear(); }

private:
    struct QueueBase {
        virtual ~QueueBase() = default;
    };
    template <class T>
    struct Queue : QueueBase {
        std::deque<T> Items;
    };

    template <class T>
    std::deque<T>& QueueOf() {
        std::unique_ptr<QueueBase>& slot = m_CachePoolDict[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Queue<T>>();
        return static_cast<Queue<T>&>(*slot).Items;
    }

    std::unordered_map<std::type_index, std::unique_ptr<QueueBase>> m_CachePoolDict;
};

}  // namespace dirudu
