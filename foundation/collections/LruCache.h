#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/collections/LinkedHashMap.h"
#include "foundation/collections/ValueText.h"

namespace dirudu {

// A size-bounded cache that evicts its least recently used entries. Subclasses decide what
// an entry's size is (SizeOf), what happens to a value that leaves (EntryRemoved, OnTrimmed)
// and whether a missing value can be made on demand (Create). Safe to call from any thread;
// Create, EntryRemoved and OnTrimmed run outside the cache's lock and may call it again.
template <class K, class V>
class LruCache {
public:
    explicit LruCache(std::int64_t maxSize) : m_MaxSize(CheckedMaxSize(maxSize)) {}
    virtual ~LruCache() = default;
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The cached value (a hit moves it to the front), else what Create makes, else nothing.
    std::optional<V> Get(const K& key) {
        if (IsMissing(key))
            throw std::invalid_argument("key == null");
        {
            std::lock_guard lock(m_Sync);
            V value;
            if (m_Map.TryGetValue(key, value)) {
                ++m_HitCount;
                return value;
            }
            ++m_MissCount;
        }

        std::optional<V> created = Create(key);
        if (!created || IsMissing(*created))
            return std::nullopt;

        std::int64_t maxSize;
        {
            std::lock_guard lock(m_Sync);
            ++m_CreateCount;
            if (!m_Map.TryAdd(key, *created))
                throw std::invalid_argument("key conflict");
            m_Size += SafeSizeOf(key, *created);
            maxSize = m_MaxSize;
        }
        TrimToSize(maxSize);
        return created;
    }

    // Caches the value under a key that is not held yet; a held key keeps its old value
    // and its place.
    void Put(const K& key, const V& value) {
        if (IsMissing(key) || IsMissing(value))
            throw std::invalid_argument("key == null || value == null");
        std::int64_t maxSize;
        {
            std::lock_guard lock(m_Sync);
            ++m_PutCount;
            if (m_Map.TryAdd(key, value))
                m_Size += SafeSizeOf(key, value);
            maxSize = m_MaxSize;
        }
        TrimToSize(maxSize);
    }

    std::optional<V> Remove(const K& key) {
        if (IsMissing(key))
            throw std::invalid_argument("key == null");
        std::optional<V> previous;
        {
            std::lock_guard lock(m_Sync);
            V value;
            if (m_Map.TryGetValue(key, value)) {
                m_Map.Remove(key);
                m_Size -= SafeSizeOf(key, value);
                previous = std::move(value);
            }
        }
        if (previous)
            EntryRemoved(false, key, *previous, std::nullopt);
        return previous;
    }

    void Resize(std::int64_t maxSize) {
        CheckedMaxSize(maxSize);
        {
            std::lock_guard lock(m_Sync);
            m_MaxSize = maxSize;
        }
        TrimToSize(maxSize);
    }

    // Evicts eldest entries until the size is at most maxSize; below 0 evicts everything.
    void TrimToSize(std::int64_t maxSize) {
        bool evicted = false;
        while (true) {
            std::optional<std::pair<K, V>> eldest;
            {
                std::lock_guard lock(m_Sync);
                if (m_Size < 0 || (m_Map.Count() == 0 && m_Size != 0))
                    throw std::logic_error("LruCache.sizeOf() is reporting inconsistent results!");
                if (m_Size <= maxSize)
                    break;
                eldest = m_Map.Last();
                if (!eldest)
                    break;
                m_Map.Remove(eldest->first);
                m_Size -= SafeSizeOf(eldest->first, eldest->second);
                ++m_EvictionCount;
            }
            evicted = true;
            EntryRemoved(true, eldest->first, eldest->second, std::nullopt);
        }
        if (evicted)
            OnTrimmed();
    }

    void EvictAll() { TrimToSize(-1); }

    std::int64_t Size() const { return Read(m_Size); }
    std::int64_t MaxSize() const { return Read(m_MaxSize); }
    int HitCount() const { return Read(m_HitCount); }
    int MissCount() const { return Read(m_MissCount); }
    int CreateCount() const { return Read(m_CreateCount); }
    int PutCount() const { return Read(m_PutCount); }
    int EvictionCount() const { return Read(m_EvictionCount); }

    virtual std::string ToString() const {
        std::lock_guard lock(m_Sync);
        const int accesses = m_HitCount + m_MissCount;
        const int hitPercent = accesses != 0 ? static_cast<int>(100LL * m_HitCount / accesses) : 0;
        return "LruCache[maxSize=" + std::to_string(m_MaxSize) + ",hits=" + std::to_string(m_HitCount) +
               ",misses=" + std::to_string(m_MissCount) + ",hitRate=" + std::to_string(hitPercent) + "]";
    }

protected:
    // Makes a value for a missed key; the base cache makes none.
    virtual std::optional<V> Create(const K& key) {
        (void)key;
        return std::nullopt;
    }

    // Told after an entry left: evicted by a trim, or removed. newValue is always empty.
    virtual void EntryRemoved(bool evicted, const K& key, const V& oldValue, const std::optional<V>& newValue) {
        (void)evicted;
        (void)key;
        (void)oldValue;
        (void)newValue;
    }

    // The size of an entry, in the cache's units; must not change while the entry is cached.
    virtual int SizeOf(const K& key, const V& value) {
        (void)key;
        (void)value;
        return 1;
    }

    // Told once after a trim that evicted at least one entry.
    virtual void OnTrimmed() {}

private:
    static std::int64_t CheckedMaxSize(std::int64_t maxSize) {
        if (maxSize <= 0)
            throw std::invalid_argument("maxSize <= 0");
        return maxSize;
    }

    // Keys and values that can be null (pointers, handles) must not be.
    template <class T>
    static bool IsMissing(const T& value) {
        if constexpr (requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }

    int SafeSizeOf(const K& key, const V& value) {
        const int result = SizeOf(key, value);
        if (result < 0)
            throw std::runtime_error("Negative size: " + ValueText(key) + "=" + ValueText(value));
        return result;
    }

    template <class T>
    T Read(const T& field) const {
        std::lock_guard lock(m_Sync);
        return field;
    }

    LinkedHashMap<K, V> m_Map;
    std::int64_t m_Size = 0;
    std::int64_t m_MaxSize;
    int m_PutCount = 0;
    int m_CreateCount = 0;
    int m_EvictionCount = 0;
    int m_HitCount = 0;
    int m_MissCount = 0;
    mutable std::recursive_mutex m_Sync;
};

} // namespace dirudu
