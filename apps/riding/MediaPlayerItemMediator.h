#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MediaPlayerItem;

// The route video players of the riding scene ("MediaPlayerItemMediator"), in the order they
// registered; a route whose video a player holds open gets that player again.
class MediaPlayerItemMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "MediaPlayerItemMediator";

    MediaPlayerItemMediator() : mvc::Mediator(NAME) {}

    void AddMediaPlayer(const engine::Ref<MediaPlayerItem>& item);
    // The player holding `url`, else the first one; none while no player has registered, which
    // each caller reports.
    engine::Ref<MediaPlayerItem> GetPriorityPlayer(const std::string& url) const;
    // None outside the list.
    engine::Ref<MediaPlayerItem> GetPlayer(int index) const;
    int Count() const { return static_cast<int>(m_AllMediaPlayer.size()); }

private:
    std::vector<engine::Ref<MediaPlayerItem>> m_AllMediaPlayer;
};

}  // namespace dirudu
