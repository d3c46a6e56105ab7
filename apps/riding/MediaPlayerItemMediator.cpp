/*
 * Keeps the registered players in a list and picks one by the url it holds or by its index;
 * players are added by MediaPlayerItem::Initialized.
 */
#include "apps/riding/MediaPlayerItemMediator.h"

#include <algorithm>

#include "apps/riding/MediaPlayerItem.h"

namespace dirudu {

void MediaPlayerItemMediator::AddMediaPlayer(const engine::Ref<MediaPlayerItem>& item) {
    // Empty references and players already listed are ignored, so registering twice does not shift
    // an index or change Count.
    if (!item || std::find(m_AllMediaPlayer.begin(), m_AllMediaPlayer.end(), item) != m_AllMediaPlayer.end()) return;
    m_AllMediaPlayer.push_back(item);
}

engine::Ref<MediaPlayerItem> MediaPlayerItemMediator::GetPriorityPlayer(const std::string& url) const {
    // An empty url matches no player, since IsExistVideoPath needs a stored path, and so falls
    // through to the first one.
    for (const engine::Ref<MediaPlayerItem>& item : m_AllMediaPlayer)
        if (item && item->IsExistVideoPath(url)) return item;
    return m_AllMediaPlayer.empty() ? engine::Ref<MediaPlayerItem>() : m_AllMediaPlayer.front();
}

engine::Ref<MediaPlayerItem> MediaPlayerItemMediator::GetPlayer(int index) const {
    // With two players, 0 and 1 are valid, while -1 and 2 give an empty reference.
    if (index < 0 || index >= Count()) return {};
    return m_AllMediaPlayer[static_cast<std::size_t>(index)];
}

}  // namespace dirudu
