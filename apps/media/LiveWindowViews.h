#pragma once

#include <string>

#include "apps/media/VodInfoItem.h"
#include "apps/media/data/LiveRecords.h"
#include "apps/media/windows/ILiveWindowView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class LiveProgramMainView;

// A video-on-demand window showing one film.
class VodWindowView : public engine::Behaviour {
public:
    VodInfoItem m_VodInfoItem;
};

// The video-on-demand windows and the state the media views share.
class VodViewManager {
public:
    static engine::Ref<LiveProgramMainView>& LiveMainView();
    static engine::Ref<VodWindowView>& VodView();
    // Closes the open film window, if any, and opens one for the item 5 m before the head.
    static void CreateVodWindowView(const VodInfoItem& item);
    // Closes the open film window, if any.
    static void DeleteVodWindowView();
    // The name a film's channel shows: "Bloody Disgusting " (with its blank) for Bloody, else the
    // member's own name.
    static std::string GetChannelName(VodChannelType channelType);
    // Whether the cached films of the channel and classification are fewer than index × 4 + 40;
    // false when the data service holds no such list.
    static bool PreLoadCategoryFilms(VodChannelType type, const std::string& typeStr, int index);
    // A film's picture: for the details the 1080 picture before the poster, else the other way
    // round; empty for a film without id.
    static std::string GetImageUrl(const VodInfoItem& item, bool isDetailInfo);

    static inline ClickTVType CurrentClickTVType = ClickTVType::Max;
    static inline VodChannelType CurrentVodChannelType = VodChannelType::CONtv;
    // Whether the category lists show placeholder films while a page loads.
    static inline bool IsCatePre = true;
};

}  // namespace dirudu
