#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppInfo;
class IRawAppIconPool;
class MXPageView;
class MXToggle;
class RawAppIcon;

// One sorted, paged list of the drawer's hidden applications, bound to one of the wearer's
// hidden-app lists (and optionally a second list folded in and out by a toggle): icons come from
// the pool and go back to it, and the bound lists and their stored form follow every change.
// Main thread.
class RawAppIconsPanel : public engine::Behaviour {
public:
    using Entry = std::shared_ptr<AppInfo>;
    using List = std::vector<Entry>;

    // Template settings.
    engine::Ref<MXPageView> m_MXPageView;
    engine::Ref<MXToggle> m_SecondListToggle;
    int m_MaxPageItemCount = 21;

    // Binds the pool and lists (the second exists exactly when given) and makes the icons, one a
    // frame, on the shared routine runner. The lists outlive the panel (the drawer's).
    void InitPanel(IRawAppIconPool* rawIconPool, List* appInfos, bool showSecondList, List* appInfosSecondList);
    void AddRawIcon(const engine::Ref<RawAppIcon>& icon, bool inSecondList);
    void RemoveRawIcon(const engine::Ref<RawAppIcon>& icon, bool inSecondList);
    // First-list icon i on page i / 21 at place i mod 21; then the toggle and the second list.
    void RefreshPanel();
    void JumpToRawAppIconPage(const engine::Ref<RawAppIcon>& rawAppIcon);
    int GetPageIndex(const engine::Ref<RawAppIcon>& rawAppIcon) const;
    void OnSecondListToggleChanged(bool isOn);

    const std::vector<engine::Ref<RawAppIcon>>& RawAppIcons() const { return m_RawAppIconList; }
    const std::vector<engine::Ref<RawAppIcon>>& RawAppIconsSecondList() const { return m_RawAppIconSecondList; }

    // Recommended first, then by label; < 0 when a comes first.
    static int CompareInfo(const AppInfo& a, const AppInfo& b);
    // Empty first, then by the first character's class (other, letter, digit), then the
    // culture-aware order of the current language.
    static int CompareLabel(const std::string& a, const std::string& b);
    // 1 for a letter, 2 for a numeric character, 0 otherwise.
    static int GetCharScore(char32_t c);

private:
    std::vector<engine::Ref<RawAppIcon>>& IconsOf(bool second) { return second ? m_RawAppIconSecondList : m_RawAppIconList; }
    List* InfosOf(bool second) { return second ? m_AppInfoSecondList : m_AppInfoList; }

    IRawAppIconPool* m_RawIconPool = nullptr;
    std::vector<engine::Ref<RawAppIcon>> m_RawAppIconList;
    List* m_AppInfoList = nullptr;
    bool m_EnableSecondList = false;
    bool m_ShowSecondList = false;
    std::vector<engine::Ref<RawAppIcon>> m_RawAppIconSecondList;
    List* m_AppInfoSecondList = nullptr;
};

}  // namespace dirudu
