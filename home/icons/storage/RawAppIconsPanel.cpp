/*
 * Keeps sorted raw icons beside the bound entry lists and spreads them over pages. InitPanel binds
 * the lists and starts a routine that asks the pool for one icon a frame and gives it to
 * AddRawIcon, which records the entry, inserts the icon in order and lays the pages out again.
 * RemoveRawIcon takes the same steps back and returns the icon to the pool. Both write through the
 * bound list pointers, so InitPanel has to come first for changes to reach the stored lists.
 */
#include "home/icons/storage/RawAppIconsPanel.h"

#include <algorithm>
#include <map>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/storage/IRawAppIconPool.h"
#include "home/icons/storage/RawAppIcon.h"
#include "ui/components/MXToggle.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {

namespace {

// The collator of a language, made once per language.
const icu::Collator* CollatorOf(const std::string& language) {
    static std::map<std::string, std::unique_ptr<icu::Collator>> s_Collators;
    auto it = s_Collators.find(language);
    if (it == s_Collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(language.c_str()), status));
        // A failure is kept as null as well, so it is not tried again for that language and
        // CompareLabel falls back to comparing bytes. The map owns the collators; callers only
        // borrow them.
        if (U_FAILURE(status)) collator.reset();
        it = s_Collators.emplace(language, std::move(collator)).first;
    }
    return it->second.get();
}

// The first character of a UTF-8 label (U+FFFD for a broken sequence).
char32_t FirstCharacter(const std::string& text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // char32At joins a surrogate pair, so a character outside the basic plane is classed as a
    // whole.
    return unicode.isEmpty() ? U'\0' : static_cast<char32_t>(unicode.char32At(0));
}

// Runs the panel's creation one icon a frame; it holds the panel by reference, so a panel gone
// meanwhile ends it.
engine::Routine CreateIcons(engine::Ref<RawAppIconsPanel> panel, IRawAppIconPool* pool, RawAppIconsPanel::List first,
                            RawAppIconsPanel::List second, bool withSecond) {
    for (int list = 0; list < (withSecond ? 2 : 1); ++list)
        for (const RawAppIconsPanel::Entry& info : list == 0 ? first : second) {
            // Tested on every turn, because a frame passes between icons and the panel may have
            // gone in it.
            if (!panel || !pool) co_return;
            if (engine::Ref<RawAppIcon> icon = pool->SpawnRawAppIcon(info)) panel->AddRawIcon(icon, list == 1);
            co_await engine::NextFrame{};
        }
}

}  // namespace

void RawAppIconsPanel::InitPanel(IRawAppIconPool* rawIconPool, List* appInfos, bool showSecondList,
                                 List* appInfosSecondList) {
    m_RawIconPool = rawIconPool;
    m_AppInfoList = appInfos;
    m_EnableSecondList = appInfosSecondList != nullptr;
    m_AppInfoSecondList = appInfosSecondList;
    m_ShowSecondList = showSecondList;
    if (m_SecondListToggle) {
        // Set before subscribing, so this first value does not come back through
        // OnSecondListToggleChanged.
        m_SecondListToggle->SetIsOn(showSecondList);
        engine::Ref<RawAppIconsPanel> self(this);
        m_SecondListToggle->OnToggleValueChanged.Subscribe([self](bool isOn) {
            if (self) self->OnSecondListToggleChanged(isOn);
        });
        m_SecondListToggle->sceneObject()->SetActive(m_EnableSecondList);
    }
    // Copies: adding an icon writes into the bound lists while the routine walks them.
    AsyncCoroutineRunner::Run(CreateIcons(engine::Ref<RawAppIconsPanel>(this), rawIconPool,
                                          appInfos ? *appInfos : List(), appInfosSecondList ? *appInfosSecondList : List(),
                                          m_EnableSecondList));
}

void RawAppIconsPanel::AddRawIcon(const engine::Ref<RawAppIcon>& icon, bool inSecondList) {
    // The entry is needed for both the bound list and the sort order. Second-list calls do nothing
    // when no second list is bound.
    if (!icon || !icon->appInfo || (inSecondList && !m_EnableSecondList)) return;
    std::vector<engine::Ref<RawAppIcon>>& icons = IconsOf(inSecondList);
    // The pool can hand out the same icon again for a package; without this test it would stand in
    // the list twice.
    if (std::find(icons.begin(), icons.end(), icon) != icons.end()) return;
    if (List* infos = InfosOf(inSecondList)) AppInfoProxy::StoragedAppInfoDrawer.AddAppInfoToList(icon->appInfo, *infos);
    // Finds the first icon that does not sort ahead of the new one. With B and D listed, C stops
    // at D and goes in at index 1; on a tie the newcomer goes in front.
    const auto at = std::find_if(icons.begin(), icons.end(), [&](const engine::Ref<RawAppIcon>& other) {
        return !other || !other->appInfo || CompareInfo(*other->appInfo, *icon->appInfo) >= 0;
    });
    icons.insert(at, icon);
    RefreshPanel();
    // Moving to a page keeps the local values the icon had, so a turn or scale from before is
    // cleared here.
    icon->transform()->SetLocalRotation(engine::Quaternion::identity);
    icon->transform()->SetLocalScale(engine::Vector3::one);
}

void RawAppIconsPanel::RemoveRawIcon(const engine::Ref<RawAppIcon>& icon, bool inSecondList) {
    if (!icon || !icon->appInfo || (inSecondList && !m_EnableSecondList)) return;
    std::vector<engine::Ref<RawAppIcon>>& icons = IconsOf(inSecondList);
    const auto at = std::find(icons.begin(), icons.end(), icon);
    if (at == icons.end()) return;
    if (List* infos = InfosOf(inSecondList)) AppInfoProxy::StoragedAppInfoDrawer.RemoveAppInfoFromList(icon->appInfo, *infos);
    icons.erase(at);
    // The icon has left the list by now, so the refresh below does not put it back on a page.
    if (m_RawIconPool) m_RawIconPool->UnSpawnRawAppIcon(icon);
    RefreshPanel();
}

void RawAppIconsPanel::RefreshPanel() {
    if (!m_MXPageView) return;
    // At least 1, since the page and place are found by dividing by it.
    const int perPage = std::max(1, m_MaxPageItemCount);
    auto place = [&](const engine::Ref<engine::Transform>& item, int position) {
        // With 21 a page, position 25 falls on page 1 (25 / 21) at place 4 (25 mod 21).
        engine::Ref<engine::Transform> page = m_MXPageView->GetOrAddPage(position / perPage);
        if (!page) return;
        item->SetParent(page, false);
        item->SetSiblingIndex(position % perPage);
    };
    int position = 0;
    for (const engine::Ref<RawAppIcon>& icon : m_RawAppIconList)
        if (icon) place(icon->transform(), position++);
    if (m_EnableSecondList && m_SecondListToggle) {
        // The toggle takes up a place itself: after five first-list icons it stands at 5 and the
        // second list starts at 6.
        place(m_SecondListToggle->transform(), position++);
        for (const engine::Ref<RawAppIcon>& icon : m_RawAppIconSecondList) {
            if (!icon) continue;
            if (m_ShowSecondList) {
                place(icon->transform(), position++);
                icon->sceneObject()->SetActive(true);
            } else {
                // Folded icons are parked under the toggle and switched off, so they use no place
                // and keep no page occupied.
                icon->transform()->SetParent(m_SecondListToggle->transform(), false);
                icon->sceneObject()->SetActive(false);
            }
        }
    }
    // Has to come last, because the moves above are what can leave a page empty.
    m_MXPageView->DeleteEmptyPages();
}

void RawAppIconsPanel::JumpToRawAppIconPage(const engine::Ref<RawAppIcon>& rawAppIcon) {
    if (!rawAppIcon || !m_MXPageView) return;
    m_MXPageView->TurnToPage(GetPageIndex(rawAppIcon), true);
}

int RawAppIconsPanel::GetPageIndex(const engine::Ref<RawAppIcon>& rawAppIcon) const {
    // Panels with a second list answer the first page for every icon, as does an icon that is not
    // listed.
    if (m_EnableSecondList || !rawAppIcon) return 0;
    const auto at = std::find(m_RawAppIconList.begin(), m_RawAppIconList.end(), rawAppIcon);
    if (at == m_RawAppIconList.end()) return 0;
    // Index 42 with 21 a page gives 2, the third page.
    return static_cast<int>(at - m_RawAppIconList.begin()) / std::max(1, m_MaxPageItemCount);
}

void RawAppIconsPanel::OnSecondListToggleChanged(bool isOn) {
    m_ShowSecondList = isOn;
    RefreshPanel();
}

int RawAppIconsPanel::CompareInfo(const AppInfo& a, const AppInfo& b) {
    if (a.isRecommend != b.isRecommend) return a.isRecommend ? -1 : 1;
    return CompareLabel(a.label, b.label);
}

int RawAppIconsPanel::CompareLabel(const std::string& a, const std::string& b) {
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    const int scoreA = GetCharScore(FirstCharacter(a));
    const int scoreB = GetCharScore(FirstCharacter(b));
    // "#tag" scores 0, "Music" 1 and "42" 2, so they sort in that order; only labels of equal
    // score go on to the collator.
    if (scoreA != scoreB) return scoreA < scoreB ? -1 : 1;
    if (const icu::Collator* collator = CollatorOf(SharedSettings::Language())) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator->compareUTF8(a, b, status);
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    // Reached when the language has no collator or its comparison failed.
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

int RawAppIconsPanel::GetCharScore(char32_t c) {
    const UChar32 code = static_cast<UChar32>(c);
    const int8_t category = static_cast<int8_t>(u_charType(code));
    // Only cased letters count. An ideograph belongs to the category "other letter" and scores 0,
    // so it sorts ahead of Latin labels.
    if (category == U_UPPERCASE_LETTER || category == U_LOWERCASE_LETTER) return 1;
    if (category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER) return 2;
    return 0;
}

}  // namespace dirudu
