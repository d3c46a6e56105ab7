#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class ARThemeUIBase;
class ThemeData;

// The loaded themes, the current one and the enabled themed elements; one per process
// (SingleTon). Themes load once per run; a switch makes a theme current, tells the listeners and
// then refreshes every registered element. Main thread only, apart from subscribing to and
// unsubscribing from OnThemeChanged.
class ThemeManager {
public:
    // Listeners of a theme switch; a listener's exception reaches the caller of SetTheme.
    class ThemeChangedEvent {
    public:
        std::uint64_t Subscribe(std::function<void()> listener);
        bool Unsubscribe(std::uint64_t token);
        void Invoke() const;
        void Clear();

    private:
        mutable std::mutex m_Lock;
        std::uint64_t m_Next = 0;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<const std::function<void()>>>> m_Listeners;
    };

    static ThemeManager& Instance();

    // Runs LoadAsync on the shared routine runner.
    void Load(std::vector<std::shared_ptr<ThemeData>> themes = {});
    // Loads the given themes, or without any those of the resource "ThemesConfig"; once loaded,
    // later loads end at once, and one that starts during a load waits for it.
    engine::Routine LoadAsync(std::vector<std::shared_ptr<ThemeData>> themes = {});
    // Adds a theme under a name; a name already added (or no theme) is refused with an error.
    bool AddTheme(const std::string& name, std::shared_ptr<ThemeData> theme);

    // False for an empty name, before loading, or for a name no theme has; else the theme becomes
    // current (again, when it is already), OnThemeChanged is raised and every element refreshes.
    bool SetTheme(const std::string& name);
    // The theme at a position of the load order; false for a position outside it.
    bool SetTheme(int index);

    // The chosen theme, else the first one loaded, else null.
    std::shared_ptr<ThemeData> CurrentTheme() const;
    std::vector<std::string> Keys() const;
    const std::vector<std::shared_ptr<ThemeData>>& ThemeList() const { return m_ThemeList; }
    bool isInited() const { return m_IsInited; }

    // Null, destroyed and already registered elements are ignored; once the themes are loaded a
    // new element is styled at once.
    void Regist(ARThemeUIBase* element);
    void Remove(ARThemeUIBase* element);

    ThemeChangedEvent OnThemeChanged;

    // Forgets every theme, element and listener, as at the start of a run.
    void Reset();

private:
    std::vector<std::shared_ptr<ThemeData>> m_ThemeList;
    std::shared_ptr<ThemeData> m_CurrentTheme;
    std::vector<engine::Ref<ARThemeUIBase>> m_UIDict;
    bool m_IsInited = false;
    bool m_Loading = false;
};

}  // namespace dirudu
