#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dirudu {

// A thread-safe dictionary that keeps its keys in order of use: the key most recently
// added or read stands first, the eldest last. Every operation holds the map's re-entrant
// lock; Lock()/Unlock() keep several calls together.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class LinkedHashMap {
public:
    using Pair = std::pair<TKey, TValue>;

    explicit LinkedHashMap(std::size_t initialCapacity = 0, const Hash& hash = Hash(), const KeyEqual& equal = KeyEqual())
        : m_Dict(initialCapacity, hash, equal) {}

    // Adds, in the order of the key list, each key the dictionary holds, so the last one
    // held ends up newest; keys the dictionary lacks are skipped.
    template <class Dictionary>
    LinkedHashMap(const Dictionary& dictionary, const std::vector<TKey>& keys, const Hash& hash = Hash(),
                  const KeyEqual& equal = KeyEqual())
        : m_Dict(dictionary.size(), hash, equal) {
        for (const TKey& key : keys) {
            auto it = dictionary.find(key);
            if (it != dictionary.end())
                TryAdd(key, it->second);
        }
    }

    virtual ~LinkedHashMap() = default;
    LinkedHashMap(const LinkedHashMap&) = delete;
    LinkedHashMap& operator=(const LinkedHashMap&) = delete;

    // The value of a held key, which moves to the front; the default value for an absent one.
    TValue Get(const TKey& key) {
        std::lock_guard lock(m_Sync);
        auto it = m_Dict.find(key);
        if (it == m_Dict.end())
            return TValue();
        MoveToFront(it->second);
        return it->second.Value;
    }

    // A held key gets the new value and keeps its place; an absent one is added as newest.
    void Set(const TKey& key, TValue value) {
        std::lock_guard lock(m_Sync);
        auto it = m_Dict.find(key);
        if (it != m_Dict.end())
            it->second.Value = std::move(value);
        else
            AddNewest(key, std::move(value));
    }

    std::size_t Count() const {
        std::lock_guard lock(m_Sync);
        return m_Dict.size();
    }

    // Snapshots in the hash map's order.
    std::vector<TKey> Keys() const {
        std::lock_guard lock(m_Sync);
        std::vector<TKey> keys;
        keys.reserve(m_Dict.size());
        for (const auto& [key, entry] : m_Dict)
            keys.push_back(key);
        return keys;
    }

    std::vector<TValue> Values() const {
        std::lock_guard lock(m_Sync);
        std::vector<TValue> values;
        values.reserve(m_Dict.size());
        for (const auto& [key, entry] : m_Dict)
            values.push_back(entry.Value);
        return values;
    }

    // Adds as newest; a key already held fails with std::invalid_argument and changes nothing.
    void Add(const TKey& key, TValue value) {
        std::lock_guard lock(m_Sync);
        if (m_Dict.count(key) != 0)
            throw std::invalid_argument("An item with the same key has already been added.");
        AddNewest(key, std::move(value));
    }

    // False, with no change and no move, when the key is held.
    bool TryAdd(const TKey& key, TValue value) {
        std::lock_guard lock(m_Sync);
        if (m_Dict.count(key) != 0)
            return false;
        AddNewest(key, std::move(value));
        return true;
    }

    bool ContainsKey(const TKey& key) const {
        std::lock_guard lock(m_Sync);
        return m_Dict.count(key) != 0;
    }

    // A held key moves to the front and gives its value.
    bool TryGetValue(const TKey& key, TValue& value) {
        std::lock_guard lock(m_Sync);
        auto it = m_Dict.find(key);
        if (it == m_Dict.end()) {
            value = TValue();
            return false;
        }
        MoveToFront(it->second);
        value = it->second.Value;
        return true;
    }

    // Found with the map's own key equality; the entry's node is unlinked directly.
    bool Remove(const TKey& key) {
        std::lock_guard lock(m_Sync);
        auto it = m_Dict.find(key);
        if (it == m_Dict.end())
            return false;
        m_LinkedList.erase(it->second.Node);
        m_Dict.erase(it);
        return true;
    }

    void Clear() {
        std::lock_guard lock(m_Sync);
        m_LinkedList.clear();
        m_Dict.clear();
    }

    // The newest and the eldest entry; no move.
    std::optional<Pair> First() const {
        std::lock_guard lock(m_Sync);
        if (m_LinkedList.empty())
            return std::nullopt;
        return PairOf(m_LinkedList.front());
    }

    std::optional<Pair> Last() const {
        std::lock_guard lock(m_Sync);
        if (m_LinkedList.empty())
            return std::nullopt;
        return PairOf(m_LinkedList.back());
    }

    // All pairs, newest first, copied into the array from arrayIndex on; an array without
    // room fails with std::invalid_argument and is left as it was.
    void CopyTo(std::vector<Pair>& array, std::size_t arrayIndex) const {
        std::vector<Pair> snapshot = Snapshot();
        if (arrayIndex > array.size() || array.size() - arrayIndex < snapshot.size())
            throw std::invalid_argument("Destination array is not long enough to copy all the items in the collection.");
        std::move(snapshot.begin(), snapshot.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }

    // All pairs, newest first.
    std::vector<Pair> Snapshot() const {
        std::lock_guard lock(m_Sync);
        std::vector<Pair> pairs;
        pairs.reserve(m_Dict.size());
        for (const TKey& key : m_LinkedList)
            pairs.push_back(PairOf(key));
        return pairs;
    }

    // Calls action(key, value) for every entry in the hash map's order, holding the lock
    // throughout; the action must not block.
    template <class Action>
    void ForEach(Action&& action) const {
        std::lock_guard lock(m_Sync);
        for (const auto& [key, entry] : m_Dict)
            action(key, entry.Value);
    }

    void Lock() const { m_Sync.lock(); }
    void Unlock() const { m_Sync.unlock(); }

protected:
    // Asked, under the lock, before each new key is added while at least two are held;
    // true drops the eldest entry. The base map never drops entries by itself.
    virtual bool RemoveEldestEntry(const TKey& eldestKey) {
        (void)eldestKey;
        return false;
    }

private:
    struct TrackEntry {
        TValue Value;
        typename std::list<TKey>::iterator Node;
    };

    void MoveToFront(TrackEntry& entry) { m_LinkedList.splice(m_LinkedList.begin(), m_LinkedList, entry.Node); }

    void AddNewest(const TKey& key, TValue value) {
        if (m_LinkedList.size() >= 2 && RemoveEldestEntry(m_LinkedList.back())) {
            m_Dict.erase(m_LinkedList.back());
            m_LinkedList.pop_back();
        }
        m_LinkedList.push_front(key);
        m_Dict.emplace(key, TrackEntry{std::move(value), m_LinkedList.begin()});
    }

    Pair PairOf(const TKey& key) const { return Pair(key, m_Dict.find(key)->second.Value); }

    std::unordered_map<TKey, TrackEntry, Hash, KeyEqual> m_Dict;
    std::list<TKey> m_LinkedList;
    mutable std::recursive_mutex m_Sync;
};

} // namespace dirudu
