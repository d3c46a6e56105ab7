/*
 * Loads the themes once, keeps the current one and pushes each switch to the registered elements.
 * LoadAsync fills m_ThemeList through AddTheme and then sets m_IsInited, without which SetTheme
 * refuses. SetTheme stores the theme, calls the listeners and then has the elements read it in
 * OnUIChanged. Elements registered before loading ends are only stored and get their look from the
 * next SetTheme; later ones are styled by Regist. The listener list has its own lock, the other
 * state has none.
 */
#include "ui/themes/ThemeManager.h"

#include <algorithm>

#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "sdk/core/SingleTon.h"
#include "ui/themes/ARThemeUIBase.h"
#include "ui/themes/ThemeData.h"
#include "ui/themes/ThemesConfig.h"

namespace dirudu {

std::uint64_t ThemeManager::ThemeChangedEvent::Subscribe(std::function<void()> listener) {
    std::lock_guard lock(m_Lock);
    // Tokens start at 1 and go on counting through Clear, so a token from before a Clear doesn't
    // match a newer listener.
    m_Listeners.emplace_back(++m_Next, std::make_shared<const std::function<void()>>(std::move(listener)));
    return m_Next;
}

bool ThemeManager::ThemeChangedEvent::Unsubscribe(std::uint64_t token) {
    std::lock_guard lock(m_Lock);
    return std::erase_if(m_Listeners, [token](const auto& entry) { return entry.first == token; }) > 0;
}

void ThemeManager::ThemeChangedEvent::Invoke() const {
    // The listeners are copied under the lock and called after its release. std::mutex isn't
    // recursive, so a listener that subscribes or unsubscribes would otherwise block on it. One
    // that is unsubscribed during the pass may still be called, as the copy keeps it alive.
    std::vector<std::shared_ptr<const std::function<void()>>> listeners;
    {
        std::lock_guard lock(m_Lock);
        for (const auto& entry : m_Listeners) listeners.push_back(entry.second);
    }
    for (const auto& listener : listeners) (*listener)();
}

void ThemeManager::ThemeChangedEvent::Clear() {
    std::lock_guard lock(m_Lock);
    m_Listeners.clear();
}

ThemeManager& ThemeManager::Instance() { return SingleTon<ThemeManager>::Instance(); }

void ThemeManager::Load(std::vector<std::shared_ptr<ThemeData>> themes) {
    AsyncCoroutineRunner::Run(LoadAsync(std::move(themes)));
}

engine::Routine ThemeManager::LoadAsync(std::vector<std::shared_ptr<ThemeData>> themes) {
    // The wait has to come before the m_IsInited test: a call that waited for a successful load
    // then ends there, and one that waited for a failed load goes on to try itself.
    if (m_Loading) co_await engine::WaitWhile{[this] { return m_Loading; }};
    if (m_IsInited) co_return;
    m_Loading = true;
    if (themes.empty()) {
        const auto request = engine::Resources::LoadAsync<ThemesConfig>("ThemesConfig");
        co_await request;
        const engine::Ref<ThemesConfig> config = request ? request->asset<ThemesConfig>() : nullptr;
        if (!config) {
            // m_IsInited is still false as well, so a later call can try the load again.
            m_Loading = false;
            ZVLogger::Error("[ThemeManager] The themes could not be loaded from ThemesConfig.");
            co_return;
        }
        themes = config->themeList;
    }
    ZVLogger::Info("[ThemeManager] Init.");
    for (const std::shared_ptr<ThemeData>& theme : themes) {
        // Empty slots are skipped. A repeated name is refused inside AddTheme and the loop goes
        // on, so the first theme of that name stays.
        if (theme) AddTheme(theme->name(), theme);
    }
    // Set only after the list is filled, because from here on SetTheme works and Regist styles new
    // elements at once.
    m_IsInited = true;
    m_Loading = false;
}

bool ThemeManager::AddTheme(const std::string& name, std::shared_ptr<ThemeData> theme) {
    ZVLogger::Info("[ThemeManager] AddTheme:" + name);
    if (!theme) {
        ZVLogger::Error("[ThemeManager] AddTheme refused, the theme is null:" + name);
        return false;
    }
    const bool added = std::any_of(m_ThemeList.begin(), m_ThemeList.end(),
                                   [&name](const std::shared_ptr<ThemeData>& t) { return t->name() == name; });
    if (added) {
        ZVLogger::Error("[ThemeManager] AddTheme refused, a theme of this name is added already:" + name);
        return false;
    }
    // Reached only when the name is free, so a refused theme keeps the name it had.
    theme->SetName(name);
    m_ThemeList.push_back(std::move(theme));
    return true;
}

bool ThemeManager::SetTheme(const std::string& name) {
    if (name.empty() || !m_IsInited) return false;
    ZVLogger::Info("[ThemeManager] Switch to the theme:" + name);
    const auto found = std::find_if(m_ThemeList.begin(), m_ThemeList.end(),
                                    [&name](const std::shared_ptr<ThemeData>& t) { return t->name() == name; });
    if (found == m_ThemeList.end()) {
        ZVLogger::Warning("[ThemeManager] There is no this theme:" + name);
        return false;
    }
    m_CurrentTheme = *found;
    // The new theme is already current, so listeners can read it through CurrentTheme, but the
    // elements still have their old look. If a listener throws, the theme stays current and the
    // element pass isn't reached.
    OnThemeChanged.Invoke();
    // Elements may enable or disable others while they are styled, so the pass walks a copy; one
    // that registers meanwhile is styled by its registration.
    const std::vector<engine::Ref<ARThemeUIBase>> elements = m_UIDict;
    bool destroyed = false;
    for (const engine::Ref<ARThemeUIBase>& element : elements) {
        if (element) element->OnUIChanged();
        else destroyed = true;
    }
    // Dead references are removed from m_UIDict itself, which may have changed during the pass,
    // and only when the copy held one.
    if (destroyed) std::erase_if(m_UIDict, [](const engine::Ref<ARThemeUIBase>& element) { return !element; });
    return true;
}

bool ThemeManager::SetTheme(int index) {
    // The sign is tested before the cast, since -1 would become a huge std::size_t. With three
    // themes, 0 to 2 pass and 3 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= m_ThemeList.size()) return false;
    return SetTheme(m_ThemeList[static_cast<std::size_t>(index)]->name());
}

std::shared_ptr<ThemeData> ThemeManager::CurrentTheme() const {
    if (m_CurrentTheme) return m_CurrentTheme;
    // The fallback isn't stored in m_CurrentTheme and raises no OnThemeChanged.
    return m_ThemeList.empty() ? nullptr : m_ThemeList.front();
}

std::vector<std::string> ThemeManager::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_ThemeList.size());
    for (const std::shared_ptr<ThemeData>& theme : m_ThemeList) keys.push_back(theme->name());
    return keys;
}

void ThemeManager::Regist(ARThemeUIBase* element) {
    const engine::Ref<ARThemeUIBase> ref(element);
    if (!ref || std::find(m_UIDict.begin(), m_UIDict.end(), ref) != m_UIDict.end()) return;
    m_UIDict.push_back(ref);
    // The element is in m_UIDict before it is styled, so registering it again from within its
    // UpdateUI ends at the test above.
    if (m_IsInited) element->OnUIChanged();
}

void ThemeManager::Remove(ARThemeUIBase* element) {
    // References to destroyed elements are dropped along the way. A switch in progress walks its
    // own copy, so an element removed during it may still be refreshed.
    std::erase_if(m_UIDict, [element](const engine::Ref<ARThemeUIBase>& e) { return !e || e.Get() == element; });
}

void ThemeManager::Reset() {
    // A theme that an element still holds in m_UIData lives on until that element lets go of it.
    m_ThemeList.clear();
    m_CurrentTheme.reset();
    m_UIDict.clear();
    m_IsInited = false;
    m_Loading = false;
    OnThemeChanged.Clear();
}

}  // namespace dirudu
