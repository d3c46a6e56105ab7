/*
 * Keeps launch extras in a vector searched from the front, so the order of adding lasts and a key
 * occurs once; a key repeated in the initializer list keeps its first place with its last value.
 */
#include "framework/android/LaunchExtras.h"

#include <algorithm>

namespace dirudu {

LaunchExtras::LaunchExtras(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void LaunchExtras::Set(const std::string& key, std::optional<std::string> value) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) { return entry.first == key; });
    if (it != m_Entries.end()) it->second = std::move(value);
    else m_Entries.emplace_back(key, std::move(value));
}

const LaunchExtras::Entry* LaunchExtras::Find(const std::string& key) const {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so a later Set that adds an entry may invalidate it.
    return it == m_Entries.end() ? nullptr : &*it;
}

}  // namespace dirudu
