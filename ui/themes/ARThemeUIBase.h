#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/core/Behaviour.h"

namespace dirudu {

class ThemeData;
class ThemeEntry;

// Base of the themed elements: while enabled it is registered with the ThemeManager, and on every
// switch it reads the entry named m_Id from the current theme and applies it to the visual
// component of its own object (UpdateUI).
class ARThemeUIBase : public engine::Behaviour {
public:
    // The entry's name, set in the view's template.
    std::string m_Id;

    void OnEnable() override;
    void OnDisable() override;

    // Reads the entry from the current theme; UpdateUI runs when the theme has it.
    void OnUIChanged();
    virtual void UpdateUI() {}

protected:
    // The entry last read as a T; nullptr (logged) when none was read or it is of another kind.
    template <class T>
    const T* GetFlexibleObject() const {
        const ThemeEntry* entry = StoredEntry<T>();
        const T* typed = entry != nullptr ? dynamic_cast<const T*>(entry) : nullptr;
        if (entry != nullptr && typed == nullptr) ReportKind(typeid(T), KindOfStored());
        return typed;
    }
    // The flag last read; false (logged) when none was read, nothing (logged) for another kind.
    std::optional<bool> GetFlexibleFlag() const;

    std::shared_ptr<ThemeData> m_UIData;
    std::variant<std::monostate, const ThemeEntry*, bool> m_FlexibleObjectData;

private:
    template <class T>
    const ThemeEntry* StoredEntry() const {
        if (std::holds_alternative<const ThemeEntry*>(m_FlexibleObjectData))
            return std::get<const ThemeEntry*>(m_FlexibleObjectData);
        if (std::holds_alternative<bool>(m_FlexibleObjectData)) ReportKind(typeid(T), "Boolean");
        else ReportMissing();
        return nullptr;
    }
    std::string KindOfStored() const;
    void ReportMissing() const;
    void ReportKind(const std::type_info& expected, const std::string& stored) const;
};

}  // namespace dirudu
