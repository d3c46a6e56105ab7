#pragma once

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

    static inline ClickTVType CurrentClickTVType = ClickTVType::Max;
    static inline VodChannelType CurrentVodChannelType = VodChannelType::CONtv;
    // Whether the category lists show placeholder films while a page loads.
    static inline bool IsCatePre = true;
};

}  // namespace dirudu
