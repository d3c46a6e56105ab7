#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoError.h"

namespace engine {

class Texture2D;

namespace video_detail {
struct PlayerShared;
class VideoSystem;
}  // namespace video_detail

// Plays a video file or URL (an absolute path, a file:// or an http(s):// URL) into a texture.
// A worker thread opens and decodes the media ahead; once per frame, before Update, the player
// shows the picture due at its clock (which runs on unscaled time times playbackSpeed) and
// raises its events on the main thread. The sound goes to the audio output.
//
// States: idle -> preparing -> prepared (first picture decoded, not shown) -> playing <-> paused
// -> finished (end reached without looping); any of them -> failed (errorReceived). While the
// next picture is not decoded yet the clock waits (isBuffering). Stop returns to the start;
// Play after the end starts over.
class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return m_Url; }
    // A new URL releases the current media.
    void SetUrl(std::string url);
    // Plays when enabled (default true).
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool value) { m_PlayOnAwake = value; }
    bool isLooping() const { return m_Looping; }
    void SetIsLooping(bool value) { m_Looping = value; }
    float playbackSpeed() const { return m_Speed; }
    // 0 to 10; the sound follows the speed's pitch.
    void SetPlaybackSpeed(float value);

    // Opens and decodes ahead without playing; prepareCompleted follows.
    void Prepare();
    void Play();
    void Pause();
    void Stop();
    // Shows the picture at that position (clamped to the media) as soon as it is decoded;
    // seekCompleted follows.
    void Seek(double milliseconds);

    bool isPrepared() const;
    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused || m_State == State::Prepared; }
    bool isFinished() const { return m_State == State::Finished; }
    bool isSeeking() const { return m_Seeking; }
    bool isBuffering() const { return m_Buffering; }
    // The decoding thread has done all it can ahead of the clock: it waits for room in its queue of
    // pictures (or for a seek) after filling it, or it has failed; also true with nothing to decode.
    // A frame run then finds every picture the worker could have had ready.
    bool isDecodedAhead() const;

    // The playing position and the media's length.
    double time() const { return m_Clock; }
    double timeMs() const { return m_Clock * 1000.0; }
    double length() const { return m_Length; }
    double lengthMs() const { return m_Length * 1000.0; }
    // Index of the picture shown (-1 before the first), and the media's picture count and rate.
    std::int64_t frame() const { return m_FrameIndex; }
    std::uint64_t frameCount() const { return m_FrameCount; }
    double frameRate() const { return m_FrameRate; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // RGBA32, made when the media is prepared; holds the picture shown.
    Ref<Texture2D> texture() const { return m_Texture; }

    std::uint16_t audioTrackCount() const { return m_HasAudio ? 1 : 0; }
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    bool GetDirectAudioMute(std::uint16_t track) const;
    // 0 to 1.
    void SetDirectAudioVolume(std::uint16_t track, float volume);
    float GetDirectAudioVolume(std::uint16_t track) const;

    VideoError lastError() const { return m_Error; }

    Event<Ref<VideoPlayer>> prepareCompleted;
    // The first picture of a playback is shown.
    Event<Ref<VideoPlayer>> started;
    // The end was reached (before looping back, when looping).
    Event<Ref<VideoPlayer>> loopPointReached;
    Event<Ref<VideoPlayer>> seekCompleted;
    Event<Ref<VideoPlayer>, VideoError, const std::string&> errorReceived;

    // Engine internals: one step of the frame loop.
    void UpdatePlayback(double deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDestroyed() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Finished, Failed };
    enum class SeekKind { User, Loop, Rewind };

    void StartWorker();
    void Release();
    void RequestSeek(double seconds, SeekKind kind);
    void ApplyAudio();
    // Takes the picture's buffer; the texture's earlier one goes back to the decoder.
    void Show(std::vector<std::uint8_t>& rgba, double frameTime);
    bool Fail(VideoError code, const std::string& message);

    std::string m_Url;
    bool m_PlayOnAwake = true;
    bool m_Looping = false;
    float m_Speed = 1.0f;
    bool m_Mute = false;
    float m_Volume = 1.0f;

    State m_State = State::Idle;
    bool m_PlayWhenReady = false;
    bool m_Seeking = false;
    SeekKind m_SeekKind = SeekKind::User;
    double m_SeekTarget = 0.0;
    bool m_PendingSeek = false;  // asked for while preparing
    bool m_Buffering = false;
    bool m_StartedSent = false;
    std::uint64_t m_Generation = 0;

    double m_Clock = 0.0;
    double m_ShownEnd = 0.0;  // when the picture shown stops being due
    double m_Length = 0.0;
    double m_FrameRate = 0.0;
    std::uint64_t m_FrameCount = 0;
    std::int64_t m_FrameIndex = -1;
    int m_Width = 0;
    int m_Height = 0;
    bool m_HasAudio = false;
    VideoError m_Error = VideoError::None;

    Ref<Texture2D> m_Texture;
    std::shared_ptr<video_detail::PlayerShared> m_Shared;
    video_detail::VideoSystem* m_System = nullptr;
};

}  // namespace engine
