#pragma once

#include <string>

#include "apps/media/VodInfoItem.h"
#include "apps/media/data/LiveRecords.h"
#include "apps/media/windows/ILiveWindowView.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class LiveProgramMainView;
class VodWindowView;

// The video-on-demand windows and the state the media views share.
class VodViewManager {
public:
    static engine::Ref<LiveProgramMainView>& LiveMainView();
    static engine::Ref<VodWindowView>& VodView();
    // Closes the open film window, if any (it writes its history), and opens one for the item 5 m
    // before the head.
    static void CreateVodWindowView(const VodInfoItem& item);
    // The same from a main-view item: the window stands before it, then glides to its rest pose.
    static void CreateVodWindowView(const engine::Ref<engine::Transform>& trans, const VodInfoItem& item);
    // Closes the open film window, if any.
    static void DeleteVodWindowView();
    // Each word with its first letter upper case and the others lower case; a word wholly in
    // capitals stays as it is.
    static std::string HandleFirstChar(const std::string& str);
    // The name a film's channel shows: "Bloody Disgusting " (with its blank) for Bloody, else the
    // member's own name.
    static std::string GetChannelName(VodChannelType channelType);
    // Whether the cached films of the channel and classification are fewer than index × 4 + 40;
    // false when the data service holds no such list.
    static bool PreLoadCategoryFilms(VodChannelType type, const std::string& typeStr, int index);
    // A film's picture: for the details the 1080 picture before the poster, else the other way
    // round; empty for a film without id.
    static std::string GetImageUrl(const VodInfoItem& item, bool isDetailInfo);
    // The first cue point of the film opened last whose loading second has come, not yet loaded
    // and with an address: marked loaded, its address returned; else empty.
    static std::string GetLoadingAdvertUrl(const VodInfoItem& infoItem, int preTime);
    // Whether a loaded, unplayed cue point falls on the second: it is marked played and every
    // other loaded, unplayed one unloaded (the advert player holds one advert).
    static bool IsPlayAdvert(const VodInfoItem& infoItem, int currentTime);

    static inline ClickTVType CurrentClickTVType = ClickTVType::Max;
    static inline VodChannelType CurrentVodChannelType = VodChannelType::CONtv;
    // Whether the category lists show placeholder films while a page loads.
    static inline bool IsCatePre = true;
};

}  // namespace dirudu
