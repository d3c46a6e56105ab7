/*
 * Holds the process-wide pool map and its lock, both built on first use, and empties the map on
 * request.
 */
#include "apps/share/observer/RoomLinkMessages.h"

namespace dirudu::observer {

std::mutex& ObjectPoolManager::Lock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<std::type_index, std::shared_ptr<ObjectPoolManager::ObjectPool>>& ObjectPoolManager::mPoolDictionay() {
    static std::unordered_map<std::type_index, std::shared_ptr<ObjectPool>> pools;
    return pools;
}

void ObjectPoolManager::DestroyAll() {
    std::unordered_map<std::type_index, std::shared_ptr<ObjectPool>> pools;
    {
        std::lock_guard lock(Lock());
        // After the swap a later Get makes a fresh pool, while factories keep the one they hold.
        pools.swap(mPoolDictionay());
    }
    for (auto& [type, pool] : pools) pool->Destroy();
}

}  // namespace dirudu::observer
