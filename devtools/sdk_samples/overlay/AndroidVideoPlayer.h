#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// The application's Android media player ("ai.zelvo.videoplayer.ExoMediaPlayer"), which plays a
// stream straight into a native surface. The player object is made on first use; its events come
// to the nested proxy on the player's thread and are only logged, as is a Java exception of a call.
// Main thread, but for the proxy.
class AndroidVideoPlayer {
public:
    static constexpr const char* PlayerClass = "ai.zelvo.videoplayer.ExoMediaPlayer";

    // "ai.zelvo.videoplayer.IVideoPlayerEventProxy": logs "AndroidVideoPlayerEventProxy:" + the code.
    class AndroidVideoPlayerEventProxy : public phone::JavaProxy {
    public:
        static constexpr const char* Interface = "ai.zelvo.videoplayer.IVideoPlayerEventProxy";
        static constexpr int ONPREPARED = 10001;
        static constexpr int ONFRAMEREADY = 10002;
        static constexpr int ONCOMPLETED = 10003;
        static constexpr int ONERROR = 10004;

        AndroidVideoPlayerEventProxy();
        void OnEvent(int eventid);
    };

    phone::JavaObject MediaPlayerObject();
    // "init"(activity, a new proxy), the raw "setSurface"(surface), then "load"(url, usedrm).
    void InitWithMediaPlayer(std::uint64_t surface, const std::string& url, bool usedrm);
    void Play();
    void Pause();
    void Release();

private:
    phone::JavaObject CurrentActivity();

    phone::JavaObject m_MediaPlayerObject;
    phone::JavaObject m_CurrentActivity;
};

}  // namespace dirudu
