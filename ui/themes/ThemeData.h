#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// Base of a theme: a name and a fixed set of named entries that a theme kind declares once, in
// order. Themed elements read an entry by its name and kind. Entries live inside the theme, so a
// theme is neither copied nor moved.
class ThemeData {
public:
    virtual ~ThemeData() = default;
    ThemeData(const ThemeData&) = delete;
    ThemeData& operator=(const ThemeData&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The entry of that name as a T; nullptr when there is none, or it is of another kind.
    template <class T>
    T* GetEntry(const std::string& entryName) const {
        return dynamic_cast<T*>(FindEntry(entryName));
    }
    // The on/off flag of that name; nothing when there is no such flag.
    std::optional<bool> GetFlag(const std::string& entryName) const;
    // Sets a declared flag; false when there is no such flag.
    bool SetFlag(const std::string& entryName, bool value);

    // The entry names in declaration order.
    std::vector<std::string> EntryNames() const;

protected:
    ThemeData() = default;
    // A name declared twice keeps its first declaration.
    void Declare(std::string entryName, ThemeEntry& entry);
    void Declare(std::string entryName, bool& flag);

private:
    struct Field {
        std::string Name;
        ThemeEntry* Entry = nullptr;
        bool* Flag = nullptr;
    };
    ThemeEntry* FindEntry(const std::string& entryName) const;
    const Field* Find(const std::string& entryName) const;

    std::string m_Name;
    std::vector<Field> m_Fields;
};

}  // namespace dirudu
