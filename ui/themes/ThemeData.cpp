/*
 * Maps names to members of the theme object. Declare records a pointer to an entry or a flag, and
 * reads and writes reach it through Find, a linear search by exact name.
 */
#include "ui/themes/ThemeData.h"

namespace dirudu {

// The result points into m_Fields, so it holds only until the next Declare, which may move the
// vector's elements.
const ThemeData::Field* ThemeData::Find(const std::string& entryName) const {
    for (const Field& field : m_Fields)
        if (field.Name == entryName) return &field;
    return nullptr;
}

ThemeEntry* ThemeData::FindEntry(const std::string& entryName) const {
    const Field* field = Find(entryName);
    return field != nullptr ? field->Entry : nullptr;
}

std::optional<bool> ThemeData::GetFlag(const std::string& entryName) const {
    const Field* field = Find(entryName);
    // Covers both an unknown name and the name of an entry; a flag that is false comes back as a
    // filled optional instead.
    if (field == nullptr || field->Flag == nullptr) return std::nullopt;
    return *field->Flag;
}

bool ThemeData::SetFlag(const std::string& entryName, bool value) {
    const Field* field = Find(entryName);
    if (field == nullptr || field->Flag == nullptr) return false;
    *field->Flag = value;
    return true;
}

std::vector<std::string> ThemeData::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(m_Fields.size());
    for (const Field& field : m_Fields) names.push_back(field.Name);
    return names;
}

void ThemeData::Declare(std::string entryName, ThemeEntry& entry) {
    if (Find(entryName) != nullptr) return;
    m_Fields.push_back({std::move(entryName), &entry, nullptr});
}

void ThemeData::Declare(std::string entryName, bool& flag) {
    // Entries and flags share one set of names, so a flag is also ignored when an entry has its
    // name.
    if (Find(entryName) != nullptr) return;
    m_Fields.push_back({std::move(entryName), nullptr, &flag});
}

}  // namespace dirudu
