#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The string extras an application is started with: keys to values in the order they were added;
// a value may be missing (it reaches Android as null).
class LaunchExtras {
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    LaunchExtras() = default;
    LaunchExtras(std::initializer_list<Entry> entries);

    // Replaces the value of a present key in place, else adds the entry last.
    void Set(const std::string& key, std::optional<std::string> value);
    // The entry of the key, or nullptr.
    const Entry* Find(const std::string& key) const;
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }

    bool operator==(const LaunchExtras& other) const = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace dirudu
