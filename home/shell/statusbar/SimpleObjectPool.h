#pragma once

#include <any>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace dirudu {

// A small pool of instances by type: Get takes a queued instance and, when the type's queue is
// empty, first adds InitCount new ones. Put queues an instance again; queues never shrink. The
// instances are owned by the pool while queued and by the caller once taken.
class SimpleObjectPool {
public:
    static constexpr int InitCount = 100;

    template <class T>
    std::unique_ptr<T> Get() {
        std::deque<std::unique_ptr<T>>& queue = GetQueue<T>();
        if (queue.empty()) Expansion<T>();
        std::unique_ptr<T> instance = std::move(queue.front());
        queue.pop_front();
        return instance;
    }

    template <class T>
    void Put(std::unique_ptr<T> data) {
        if (data) GetQueue<T>().push_back(std::move(data));
    }

    template <class T>
    void Expansion() {
        std::deque<std::unique_ptr<T>>& queue = GetQueue<T>();
        for (int i = 0; i < InitCount; ++i) queue.push_back(std::make_unique<T>());
    }

    // The queue of T, made and registered on first use.
    template <class T>
    std::deque<std::unique_ptr<T>>& GetQueue() {
        std::any& slot = m_CachePoolDict[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<std::deque<std::unique_ptr<T>>>();
        return *std::any_cast<std::shared_ptr<std::deque<std::unique_ptr<T>>>&>(slot);
    }

private:
    std::unordered_map<std::type_index, std::any> m_CachePoolDict;
};

}  // namespace dirudu
