/*
 * Holds the play history in memory as a map by video id and shows it as a list, newest first.
 * Readers and AddHistoryItem go through GetYoutubeHistoryDatas, which loads the file once and then
 * drops expired entries. The sorted vector is a copy derived from the map and counts only while
 * m_SortedValid is set, so a change to the map has to clear that flag. Rows hold no entries of the
 * list: when bound, they ask it for the sorted entries and pick theirs by index.
 */
#include "apps/media/online/YoutubePlayHistoryScrollView.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include <nlohmann/json.hpp>

#include "apps/media/online/YoutubeItem.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/files/FileUtility.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

std::int64_t YoutubePlayHistoryScrollView::Now() {
    // Before the messaging login the service's clock reads 0: every entry would be stamped 0 and
    // count as long expired.
    if (const std::int64_t server = ShareMessageSide::ServerClock(); server > 0) return server;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string YoutubePlayHistoryScrollView::HistoryPath() const { return engine::Application::persistentDataPath() + m_Extension; }

void YoutubePlayHistoryScrollView::Read() {
    // Set before the attempt, so a missing or broken file is not read again for each row.
    m_Read = true;
    m_YoutubeHistoryItems.reset();
    m_SortedValid = false;
    const intake::FileText file = intake::ReadRegularFile(HistoryPath());
    if (!file || file.text.empty()) return;
    try {
        // Assigned only once parsing and conversion have both succeeded; an exception leaves the
        // history none.
        m_YoutubeHistoryItems = intake::ParseJson(file.text).get<YoutubeHistoryItems>();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[YoutubePlayHistoryScrollView] GetYoutubeHistoryDatas error:") + error.what());
    }
}

void YoutubePlayHistoryScrollView::Sort() {
    if (m_SortedValid) return;
    m_Sorted.clear();
    if (m_YoutubeHistoryItems) {
        m_Sorted.reserve(m_YoutubeHistoryItems->YoutubeHistoryItemsDic.size());
        for (const auto& [id, entry] : m_YoutubeHistoryItems->YoutubeHistoryItemsDic) {
            YoutubeSearchItems item = entry.Item;
            // The copy's own BrowseTime gives way to the entry's WatchTime, which is the time that
            // sorting and expiry go by.
            item.BrowseTime = entry.WatchTime;
            m_Sorted.push_back(std::move(item));
        }
    }
    // Stamps are whole seconds: of two opened in the same second the one opened last leads.
    const std::string& last = m_LastAddedId;
    std::stable_sort(m_Sorted.begin(), m_Sorted.end(), [&last](const YoutubeSearchItems& a, const YoutubeSearchItems& b) {
        if (a.BrowseTime != b.BrowseTime) return a.BrowseTime > b.BrowseTime;
        // Two entries both stamped 1000 rank as equal unless one of them is the last added, which
        // then goes first; stable_sort leaves the others in the map's order.
        return a.id.videoId == last && b.id.videoId != last;
    });
    m_SortedValid = true;
}

// Runs on each access to the history, so the usual case has to be cheap: with a valid sort it
// tests the last entry and returns.
void YoutubePlayHistoryScrollView::Prune() {
    if (!m_YoutubeHistoryItems) return;
    Sort();
    const std::int64_t now = Now();
    // The oldest entry is last: while it is kept, all are.
    if (m_Sorted.empty() || !Expired(m_Sorted.back().BrowseTime, now)) return;
    // Expired counts whole days: 1,814,399 seconds after playing is 20 days and kept, 1,814,400
    // seconds is 21 days and dropped.
    std::erase_if(m_YoutubeHistoryItems->YoutubeHistoryItemsDic,
                  [now](const auto& entry) { return Expired(entry.second.WatchTime, now); });
    // m_Sorted still holds copies of the erased entries, so it must be rebuilt before a row reads
    // it.
    m_SortedValid = false;
    Sort();
    SaveYoutubeHistoryData();
}

const std::optional<YoutubeHistoryItems>& YoutubePlayHistoryScrollView::GetYoutubeHistoryDatas() {
    if (!m_Read) Read();
    Prune();
    return m_YoutubeHistoryItems;
}

const std::vector<YoutubeSearchItems>* YoutubePlayHistoryScrollView::GetYoutubeHistoryItems() {
    const std::optional<YoutubeHistoryItems>& history = GetYoutubeHistoryDatas();
    if (!history || history->YoutubeHistoryItemsDic.empty()) return nullptr;
    Sort();
    // This points at the member itself, and the next rebuild replaces its contents, so a caller
    // should use it at once and not keep it.
    return &m_Sorted;
}

void YoutubePlayHistoryScrollView::AddHistoryItem(const YoutubeSearchItems& item) {
    // Loads the stored history first; otherwise the save below would replace the file with this
    // one video.
    GetYoutubeHistoryDatas();
    if (!m_YoutubeHistoryItems) m_YoutubeHistoryItems = YoutubeHistoryItems{};
    const std::int64_t now = Now();
    auto& entries = m_YoutubeHistoryItems->YoutubeHistoryItemsDic;
    // A video played before keeps its stored details and only gets a new time, so an id occurs
    // once.
    if (const auto known = entries.find(item.id.videoId); known != entries.end())
        known->second.WatchTime = now;
    else
        entries.emplace(item.id.videoId, YoutubeHistoryItem{now, item});
    m_LastAddedId = item.id.videoId;
    m_SortedValid = false;
    SaveYoutubeHistoryData();
}

void YoutubePlayHistoryScrollView::SaveYoutubeHistoryData() {
    // When the last entries expire together, the file still holds them; a later Read loads them
    // and Prune drops them again.
    if (!m_YoutubeHistoryItems || m_YoutubeHistoryItems->YoutubeHistoryItemsDic.empty()) return;
    // Through a temporary file and a rename: a write cut short leaves the old history.
    FileUtility::WriteFile(nlohmann::json(*m_YoutubeHistoryItems).dump(), HistoryPath());
}

void YoutubePlayHistoryScrollView::Init() {
    Bind();
    const std::optional<YoutubeHistoryItems>& history = GetYoutubeHistoryDatas();
    if (!history || !m_Tool) return;
    const int count = static_cast<int>(history->YoutubeHistoryItemsDic.size());
    m_Tool->sceneObject()->SetActive(true);
    Rebuild(count);
}

void YoutubePlayHistoryScrollView::ShowInfo(IScrollViewItem& row, int index) {
    auto* history = dynamic_cast<YoutubePlayHistoryItemRoot*>(&row);
    if (!history) return;
    // The rows are made from their own template: they learn their list here.
    if (!history->m_HistoryScrollView) history->m_HistoryScrollView = engine::Ref<YoutubePlayHistoryScrollView>(this);
    history->UpdateUI(index);
}

void YoutubePlayHistoryItemRoot::Recover() {
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->Recover();
}

void YoutubePlayHistoryItemRoot::SetItemObjState(bool isShow) {
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->sceneObject()->SetActive(isShow);
}

void YoutubePlayHistoryItemRoot::UpdateUI(int index) {
    _dataIndex = index;
    // A row without entries stays hidden; one with its entry goes straight to it, without being
    // switched off and on again (which would run every component of the row twice).
    if (!m_HistoryScrollView || !m_HistoryScrollView->GetYoutubeHistoryItems()) {
        sceneObject()->SetActive(false);
        return;
    }
    RefreshItemByIndex(index);
}

void YoutubePlayHistoryItemRoot::RefreshItemByIndex(int index) {
    if (!m_HistoryScrollView) return;
    const std::vector<YoutubeSearchItems>* entries = m_HistoryScrollView->GetYoutubeHistoryItems();
    if (!entries) return;
    // Entries can expire after Init has fixed the row count, which leaves an index past the end:
    // with 5 entries left, row 5 is hidden.
    const bool shown = index >= 0 && static_cast<std::size_t>(index) < entries->size();
    sceneObject()->SetActive(shown);
    // Every element but the one that shows the entry is hidden.
    for (std::size_t k = 0; k < m_ItemList.size(); ++k)
        if (m_ItemList[k] && !(shown && k == 0)) m_ItemList[k]->sceneObject()->SetActive(false);
    if (shown && !m_ItemList.empty() && m_ItemList.front())
        m_ItemList.front()->SetYoutubeSearchItem((*entries)[static_cast<std::size_t>(index)]);
}

}  // namespace dirudu
