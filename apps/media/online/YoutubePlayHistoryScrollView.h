#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/media/online/YoutubeRecords.h"
#include "apps/media/online/YoutubeScrollList.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class ScrollViewOptimizationTool;
class YoutubeItem;

// The play view's list of the videos played in the last 21 days, newest first, kept in
// "/YoutubeHistory" of the persistent folder. The file is read once; the history then lives in
// memory, entries older than 20 whole days leave it as it is used, and the file is rewritten
// (through a temporary file) only when the history changed, so showing a row touches no file.
// Times are seconds on the messaging service's clock, or on the device's UTC clock while that
// clock is unset. Main thread.
class YoutubePlayHistoryScrollView : public YoutubeScrollList {
public:
    static constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
    // An entry is kept while the whole days since it was played are at most this many.
    static constexpr std::int64_t kKeptDays = 20;

    std::string m_Extension = "/YoutubeHistory";

    // Shows the history from its newest entry; nothing changes while there is no history.
    void Init();
    void ShowInfo(IScrollViewItem& row, int index) override;
    void OnScroll(const engine::Vector2& value) { (void)value; }

    // The history without its expired entries; none when nothing (readable) was ever stored.
    const std::optional<YoutubeHistoryItems>& GetYoutubeHistoryDatas();
    // The played videos, newest first, each with its BrowseTime; none when there are none.
    const std::vector<YoutubeSearchItems>* GetYoutubeHistoryItems();
    // A video starts playing: its entry's time becomes now, or it is added.
    void AddHistoryItem(const YoutubeSearchItems& item);
    // Nothing is written for an empty history: an older file stays as it is.
    void SaveYoutubeHistoryData();
    std::string HistoryPath() const;
    // The messaging clock's seconds, or the device's UTC seconds while it reads 0.
    static std::int64_t Now();
    static bool Expired(std::int64_t watchTime, std::int64_t now) { return (now - watchTime) / kDaySeconds > kKeptDays; }

private:
    void Read();
    void Prune();
    void Sort();

    bool m_Read = false;
    std::optional<YoutubeHistoryItems> m_YoutubeHistoryItems;
    // The entries newest first, rebuilt when the history changes.
    std::vector<YoutubeSearchItems> m_Sorted;
    bool m_SortedValid = false;
    std::string m_LastAddedId;
};

// A row of the history list: one video. Main thread.
class YoutubePlayHistoryItemRoot : public YoutubeListRow {
public:
    void Recover() override;

    void UpdateUI(int index);
    void RefreshItemByIndex(int index);
    void SetItemObjState(bool isShow);
    void RefreshItem() {}

    // Only the first is used.
    std::vector<engine::Ref<YoutubeItem>> m_ItemList;
    engine::Ref<YoutubePlayHistoryScrollView> m_HistoryScrollView;
};

}  // namespace dirudu
