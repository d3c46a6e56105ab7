#pragma once

#include <cstdint>

#include "framework/files/SceneSingleton.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class IVideoShareProvider;

// The scene's real-time channel engine of the screen share. It never joins a channel: its
// set-up is not there, so it is never ready to share.
class AgoraEngine : public SceneSingleton<AgoraEngine> {
public:
    // Raised with (uid, isMaster, joined) when this user joins or leaves a channel.
    ZVEvent<std::uint32_t, bool, bool> OnInChannelEvent;

    // A share channel is joined, and this user opened it.
    bool mInRoom = false;
    bool mIsHomeowner = false;

    // False: the share set-up cannot finish.
    bool SufficeConditions();
    // The source of the shared video; a different one replaces the current one. Not owned: the
    // engine never reads it outside a channel.
    void SetVideoShareProvider(IVideoShareProvider* provider);

private:
    IVideoShareProvider* m_VideoShareProvider = nullptr;
};

}  // namespace dirudu
