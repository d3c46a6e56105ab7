/*
 * Forwards playback commands to a Java player object by method name. The player and the activity
 * are each fetched once and then kept. Every command runs inside Guarded, so a Java failure ends
 * in the log and callers get no result to test.
 */
#include "devtools/sdk_samples/overlay/AndroidVideoPlayer.h"

#include <exception>
#include <string>

#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeSurface.h"

namespace dirudu {

AndroidVideoPlayer::AndroidVideoPlayerEventProxy::AndroidVideoPlayerEventProxy() : phone::JavaProxy(Interface) {
    // An event without arguments is dropped, since there would be no args[0] to read; Java gets an
    // empty value back either way.
    On("OnEvent", [this](const phone::JavaArgs& args) {
        if (!args.empty()) OnEvent(args[0].AsInt());
        return phone::JavaValue();
    });
}

void AndroidVideoPlayer::AndroidVideoPlayerEventProxy::OnEvent(int eventid) {
    engine::Debug::Log("AndroidVideoPlayerEventProxy:" + std::to_string(eventid));
}

phone::JavaObject AndroidVideoPlayer::MediaPlayerObject() {
    if (!m_MediaPlayerObject) m_MediaPlayerObject = phone::JavaObject::New(PlayerClass);
    return m_MediaPlayerObject;
}

phone::JavaObject AndroidVideoPlayer::CurrentActivity() {
    if (!m_CurrentActivity) m_CurrentActivity = NativeActivity::CurrentActivity();
    return m_CurrentActivity;
}

namespace {

// A Java exception of the player is logged: the scene goes on without video.
template <class Call>
void Guarded(const char* what, Call&& call) {
    // Only exceptions derived from std::exception stop here; others would pass on to the caller.
    try {
        call();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("AndroidVideoPlayer ") + what + " failed: " + e.what());
    }
}

}  // namespace

void AndroidVideoPlayer::InitWithMediaPlayer(std::uint64_t surface, const std::string& url, bool usedrm) {
    // The steps share one guard: if init throws, setSurface and load are skipped. Fetching the
    // player and the activity lies inside it too, so a failure there is also logged.
    Guarded("init", [&] {
        const phone::JavaObject player = MediaPlayerObject();
        player.Call("init", CurrentActivity(), phone::JavaObject(std::make_shared<AndroidVideoPlayerEventProxy>()));
        NativeSurface::Call(player, "setSurface", surface);
        player.Call("load", url, usedrm);
    });
}

void AndroidVideoPlayer::Play() {
    engine::Debug::Log("AndroidVideoPlayerEventProxy Play");
    // MediaPlayerObject makes the player if there is none yet, so a Play before
    // InitWithMediaPlayer reaches an object without surface or source.
    Guarded("play", [&] { MediaPlayerObject().Call("play"); });
}

void AndroidVideoPlayer::Pause() {
    engine::Debug::Log("AndroidVideoPlayerEventProxy Pause");
    Guarded("pause", [&] { MediaPlayerObject().Call("pause"); });
}

void AndroidVideoPlayer::Release() {
    engine::Debug::Log("AndroidVideoPlayerEventProxy Release");
    Guarded("release", [&] { MediaPlayerObject().Call("release"); });
}

}  // namespace dirudu
