/*
 * Plays a video into a texture, with a worker thread that decodes ahead of a clock kept by the
 * player. StartWorker launches Decode, which fills a short queue in PlayerShared. UpdatePlayback
 * takes the elapsed time, moves the clock, shows the picture that is due and raises the events.
 * Seek and shutdown requests go the other way as flags under the same mutex, and each seek raises
 * a generation number that tags the pictures decoded for it. ApplyAudio keeps the sound in step
 * with state, seeking and buffering.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSystem.h"

namespace engine {

namespace video_detail {

// What the player and its decoding thread share, under `mutex`.
struct PlayerShared {
    // One queue entry: a picture or, with endOfStream set, an empty marker behind the last
    // picture. The generation tells which seek it was decoded for, with 0 before the first.
    struct Item {
        std::uint64_t generation = 0;
        bool endOfStream = false;
        DecodedFrame frame;
    };
    // Pictures decoded ahead of the clock.
    static constexpr std::size_t kQueueCapacity = 4;

    std::mutex mutex;
    std::condition_variable wake;
    // Atomic because FFmpeg polls it in the middle of a blocking read, when the worker does not
    // hold the mutex.
    std::atomic<bool> interrupt{false};
    bool stop = false;

    bool seekRequested = false;
    double seekTarget = 0.0;
    std::uint64_t seekGeneration = 0;

    bool ready = false;  // opened and the first picture decoded
    bool failed = false;
    VideoError error = VideoError::None;
    std::string message;
    MediaInfo info;
    std::deque<Item> queue;
    bool endQueued = false;  // the stream's end is in the queue: nothing more to decode until a seek
    bool seeking = false;    // the worker moves the decoder, the lock let go
    // Picture buffers the texture gave back, for the decoder to fill again instead of
    // allocating (and clearing) a fresh one for every picture.
    std::vector<std::vector<std::uint8_t>> spareBuffers;

    std::shared_ptr<audio_detail::AudioStream> audio;
    std::thread worker;
};

namespace {

// Body of the worker thread: after opening the url it waits for work, then either seeks or decodes
// one picture. The mutex is released around decoder.Seek and NextFrame so that slow reads do not
// hold up the player, which is why the flags are tested again after decoding.
void Decode(std::shared_ptr<PlayerShared> shared, std::string url) {
    VideoDecoder decoder;
    VideoDecoder::Options options;
    options.interrupt = &shared->interrupt;
    options.decodeAudio = shared->audio != nullptr;
    // A reference of its own, because the player gives the stream back when the video has no sound
    // while this thread goes on running.
    std::shared_ptr<audio_detail::AudioStream> audio = shared->audio;
    std::atomic<bool> seekPending{false};
    decoder.SetAudioSink([audio, &seekPending](std::span<const float> samples, double) {
        // Sound decoded for a position that a seek is about to leave is dropped.
        if (audio && !seekPending.load()) audio->Push(samples);
    });

    // Takes the mutex itself, so a caller that holds it must unlock first; one thread cannot lock
    // a std::mutex twice.
    auto fail = [&](VideoError code, const std::string& message) {
        std::lock_guard lock(shared->mutex);
        shared->failed = true;
        shared->error = code;
        shared->message = message;
    };
    if (!decoder.Open(url, options)) {
        fail(decoder.errorCode(), decoder.error());
        return;
    }
    {
        std::lock_guard lock(shared->mutex);
        shared->info = decoder.info();
    }
    bool endOfStream = false;
    bool anyPicture = false;
    std::uint64_t generation = 0;
    while (true) {
        std::unique_lock lock(shared->mutex);
        shared->seeking = false;
        // After the end of the stream, room in the queue is no reason to wake. Only a stop or a
        // seek is, and the seek clears endOfStream.
        shared->wake.wait(lock, [&] {
            return shared->stop || shared->seekRequested ||
                   (!endOfStream && shared->queue.size() < PlayerShared::kQueueCapacity);
        });
        if (shared->stop) return;
        if (shared->seekRequested) {
            const double target = shared->seekTarget;
            // Seeks requested while a picture was being decoded collapse into one, with the target
            // and generation of the latest.
            generation = shared->seekGeneration;
            shared->seekRequested = false;
            shared->endQueued = false;
            shared->seeking = true;
            seekPending = true;
            lock.unlock();
            if (!decoder.Seek(target)) {
                // A stream that cannot seek goes on from where it is.
                Debug::LogWarning("VideoPlayer: " + decoder.error());
            }
            // RequestSeek flushes too, but this thread may have pushed more sound from the old
            // position since then.
            if (audio) audio->Flush();
            seekPending = false;
            endOfStream = false;
            continue;
        }
        DecodedFrame frame;
        if (!shared->spareBuffers.empty()) {
            frame.rgba = std::move(shared->spareBuffers.back());
            shared->spareBuffers.pop_back();
        }
        lock.unlock();

        const VideoDecoder::Result result = decoder.NextFrame(frame);
        lock.lock();
        if (shared->stop) return;
        if (shared->seekRequested) continue;  // decoded for a position no longer wanted
        if (result == VideoDecoder::Result::Frame) {
            shared->queue.push_back({generation, false, std::move(frame)});
            anyPicture = true;
            shared->ready = true;
        } else if (result == VideoDecoder::Result::EndOfStream) {
            if (!anyPicture) {
                lock.unlock();
                fail(VideoError::DecodeFailed, "'" + url + "' holds no picture that can be decoded");
                return;
            }
            shared->queue.push_back({generation, true, {}});
            endOfStream = true;
            shared->endQueued = true;
        } else {
            lock.unlock();
            fail(decoder.errorCode(), decoder.error());
            return;
        }
    }
}

}  // namespace

}  // namespace video_detail

using video_detail::PlayerShared;

VideoPlayer::VideoPlayer() : m_System(video_detail::VideoSystem::Current()) {
    if (m_System) m_System->Register(this);
}

VideoPlayer::~VideoPlayer() { Release(); }

void VideoPlayer::OnObjectDestroyed() {
    Release();
    if (m_Texture) Object::Destroy(m_Texture);
    if (m_System) m_System->Unregister(this);
    m_System = nullptr;
}

void VideoPlayer::OnEnable() {
    if (m_PlayOnAwake && !m_Url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

// Setting the same url again leaves playback untouched. For a new one the worker is ended first
// and the state returns to Idle; loading waits for Prepare or Play. The texture stays and is
// reused if the size matches.
void VideoPlayer::SetUrl(std::string url) {
    if (url == m_Url) return;
    Release();
    m_Url = std::move(url);
    m_State = State::Idle;
    m_Error = VideoError::None;
    m_Clock = 0.0;
    m_Length = 0.0;
    m_FrameIndex = -1;
    m_FrameCount = 0;
    m_HasAudio = false;
}

// Non-finite values are ignored. At speed 0 the clock stands still although the state remains
// Playing.
void VideoPlayer::SetPlaybackSpeed(float value) {
    if (!std::isfinite(value)) return;
    m_Speed = std::clamp(value, 0.0f, 10.0f);
    ApplyAudio();
}

void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute) {
    if (track != 0) return;
    m_Mute = mute;
    ApplyAudio();
}

bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const { return track == 0 && m_Mute; }

void VideoPlayer::SetDirectAudioVolume(std::uint16_t track, float volume) {
    if (track != 0 || !std::isfinite(volume)) return;
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyAudio();
}

float VideoPlayer::GetDirectAudioVolume(std::uint16_t track) const { return track == 0 ? m_Volume : 0.0f; }

// Call this after changing m_State, m_Seeking or m_Buffering. Sound runs only while the clock can
// advance; otherwise it would get ahead of the picture. Without a worker or a stream it does
// nothing.
void VideoPlayer::ApplyAudio() {
    if (!m_Shared || !m_Shared->audio) return;
    auto& audio = *m_Shared->audio;
    audio.SetGain(m_Mute ? 0.0f : m_Volume);
    audio.SetRate(m_Speed);
    audio.SetRunning(m_State == State::Playing && !m_Seeking && !m_Buffering);
}

bool VideoPlayer::isPrepared() const {
    return m_State == State::Prepared || m_State == State::Playing || m_State == State::Paused ||
           m_State == State::Finished;
}

bool VideoPlayer::isDecodedAhead() const {
    if (!m_Shared) return true;
    // What the worker waits on, seen from here: a full queue or the end queued leaves it nothing
    // to do (a picture taken from the queue gives it work at once, before it wakes).
    std::lock_guard lock(m_Shared->mutex);
    // RequestSeek empties the queue but endQueued stays set until the worker takes the request.
    // Testing seekRequested keeps that old end from counting as decoded ahead.
    return m_Shared->failed || (!m_Shared->seekRequested && !m_Shared->seeking &&
                                (m_Shared->endQueued || m_Shared->queue.size() >= PlayerShared::kQueueCapacity));
}

// The audio stream must exist before the thread starts, because Decode looks at it once to decide
// whether to decode sound. m_Generation returns to 0 to match the worker's first value.
void VideoPlayer::StartWorker() {
    m_Shared = std::make_shared<PlayerShared>();
    if (auto* audio = audio_detail::AudioSystem::Current(); audio && audio->isOpen())
        m_Shared->audio = audio->CreateStream();
    m_Generation = 0;
    m_Shared->worker = std::thread(video_detail::Decode, m_Shared, m_Url);
    m_State = State::Preparing;
}

// Waits for the worker, so it can block until the current decoding step returns. m_State is left
// alone for the caller to set.
void VideoPlayer::Release() {
    if (!m_Shared) return;
    {
        // Setting stop under the mutex keeps the worker from missing the wake-up between testing
        // its condition and going to sleep. The interrupt ends a blocking read.
        std::lock_guard lock(m_Shared->mutex);
        m_Shared->stop = true;
        m_Shared->interrupt = true;
    }
    m_Shared->wake.notify_all();
    if (m_Shared->worker.joinable()) m_Shared->worker.join();
    if (m_Shared->audio)
        if (auto* audio = audio_detail::AudioSystem::Current()) audio->ReleaseStream(m_Shared->audio);
    m_Shared.reset();
    m_Seeking = false;
    m_PendingSeek = false;
    m_Buffering = false;
    m_PlayWhenReady = false;
    m_StartedSent = false;
}

// Loads from Idle, or from Failed after cleaning up; other states are left as they are. Release
// must join the ended thread before StartWorker replaces m_Shared.
void VideoPlayer::Prepare() {
    if (m_State == State::Failed) {
        Release();
        m_State = State::Idle;
    }
    if (m_State != State::Idle) return;
    if (m_Url.empty()) {
        Debug::LogWarning("VideoPlayer: nothing to prepare on '" + name() + "': no URL is set");
        return;
    }
    m_Error = VideoError::None;
    StartWorker();
}

void VideoPlayer::Play() {
    switch (m_State) {
        case State::Idle:
        case State::Failed:
            Prepare();
            // Set after Prepare because the Release inside it clears the flag. With an empty url
            // the state stays Idle and no start is left pending.
            m_PlayWhenReady = m_State == State::Preparing;
            return;
        case State::Preparing: m_PlayWhenReady = true; return;
        case State::Finished:
            RequestSeek(0.0, SeekKind::Loop);
            m_State = State::Playing;
            break;
        case State::Prepared:
        case State::Paused: m_State = State::Playing; break;
        case State::Playing: return;
    }
    ApplyAudio();
}

void VideoPlayer::Pause() {
    switch (m_State) {
        case State::Idle:
        case State::Failed:
            Prepare();
            return;
        case State::Preparing: m_PlayWhenReady = false; return;
        case State::Playing: m_State = State::Paused; break;
        default: return;
    }
    ApplyAudio();
}

// Rewinds but keeps the worker, so a later Play need not open the url again. While preparing it
// only cancels the automatic start. A Prepared player is rewound only if its clock has moved from
// 0.
void VideoPlayer::Stop() {
    if (m_State == State::Preparing) {
        m_PlayWhenReady = false;
        return;
    }
    if (m_State != State::Playing && m_State != State::Paused && m_State != State::Finished &&
        !(m_State == State::Prepared && m_Clock > 0.0))
        return;
    RequestSeek(0.0, SeekKind::Rewind);
    m_State = State::Prepared;
    m_StartedSent = false;
    ApplyAudio();
}

// Takes milliseconds: 2500 becomes 2.5 s, limited to the length if that is known. While preparing
// the target is only remembered, and Idle and Failed ignore the call.
void VideoPlayer::Seek(double milliseconds) {
    if (!std::isfinite(milliseconds)) return;
    double seconds = std::max(milliseconds / 1000.0, 0.0);
    if (m_Length > 0.0) seconds = std::min(seconds, m_Length);
    if (m_State == State::Preparing) {
        m_PendingSeek = true;
        m_SeekTarget = seconds;
        m_Seeking = true;
        return;
    }
    if (!isPrepared()) return;
    if (m_State == State::Finished) m_State = State::Paused;
    RequestSeek(seconds, SeekKind::User);
}

// Moves the clock at once and lets the worker follow. A Rewind leaves m_Seeking false, so no
// picture is fetched for it and the texture keeps the last one until playback resumes.
void VideoPlayer::RequestSeek(double seconds, SeekKind kind) {
    if (!m_Shared) return;
    ++m_Generation;
    m_Seeking = kind != SeekKind::Rewind;
    m_SeekKind = kind;
    m_SeekTarget = seconds;
    m_Clock = seconds;
    m_ShownEnd = seconds;
    m_Buffering = false;
    {
        // The request and the emptied queue become visible together. The worker tests
        // seekRequested before pushing, so no old picture can follow the clear.
        std::lock_guard lock(m_Shared->mutex);
        m_Shared->seekRequested = true;
        m_Shared->seekTarget = seconds;
        m_Shared->seekGeneration = m_Generation;
        m_Shared->queue.clear();
    }
    m_Shared->wake.notify_all();
    if (m_Shared->audio) m_Shared->audio->Flush();
    ApplyAudio();
}

// Swaps the picture with the buffer the texture held and passes that one on to the worker for
// reuse. It locks the mutex, so callers must not hold it. The index comes from the time: 2.0 s at
// 25 fps is picture 50.
void VideoPlayer::Show(std::vector<std::uint8_t>& rgba, double frameTime) {
    if (!m_Texture) return;
    if (m_Texture->SwapRawTextureData(rgba)) {
        m_Texture->Apply(false);
        std::lock_guard lock(m_Shared->mutex);
        if (m_Shared->spareBuffers.size() < PlayerShared::kQueueCapacity) m_Shared->spareBuffers.push_back(std::move(rgba));
    }
    m_FrameIndex = static_cast<std::int64_t>(std::llround(frameTime * m_FrameRate));
}

// State and flags are settled before the event, so a listener can already call Play to try again.
// The result is false if a listener destroyed the player.
bool VideoPlayer::Fail(VideoError code, const std::string& message) {
    Ref<VideoPlayer> self(this);
    m_State = State::Failed;
    m_Error = code;
    m_Seeking = false;
    m_Buffering = false;
    m_PlayWhenReady = false;
    ApplyAudio();
    Debug::LogError("VideoPlayer: " + std::string(VideoErrorName(code)) + ": " + message);
    errorReceived.Invoke(self, code, message);
    return static_cast<bool>(self);
}

// Advances the player by one step. Shared data is copied or moved out under the mutex and events
// are raised after its release, since listeners may call methods that lock it.
void VideoPlayer::UpdatePlayback(double deltaSeconds) {
    if (!m_Shared || m_State == State::Idle || m_State == State::Failed) return;
    Ref<VideoPlayer> self(this);
    PlayerShared& shared = *m_Shared;

    if (m_State == State::Preparing) {
        bool failed = false, ready = false;
        VideoError error = VideoError::None;
        std::string message;
        {
            std::lock_guard lock(shared.mutex);
            failed = shared.failed;
            ready = shared.ready;
            error = shared.error;
            message = shared.message;
            if (ready) {
                m_Width = shared.info.width;
                m_Height = shared.info.height;
                m_Length = shared.info.duration;
                m_FrameRate = shared.info.frameRate;
                m_FrameCount = shared.info.frameCount;
                m_HasAudio = shared.info.hasAudio;
            }
        }
        if (failed) {
            Fail(error, message);
            return;
        }
        if (!ready) return;
        if (!m_HasAudio && shared.audio) {
            if (auto* audio = audio_detail::AudioSystem::Current()) audio->ReleaseStream(shared.audio);
        }
        if (!m_Texture || m_Texture->width() != m_Width || m_Texture->height() != m_Height) {
            if (m_Texture) Object::Destroy(m_Texture);
            m_Texture = Object::New<Texture2D>(m_Width, m_Height, TextureFormat::RGBA32, false);
            if (m_Texture) m_Texture->SetName(name() + " video");
        }
        m_State = m_PlayWhenReady ? State::Playing : State::Prepared;
        m_PlayWhenReady = false;
        m_Clock = 0.0;
        m_ShownEnd = 0.0;
        // With -1 nothing counts as shown yet, which lets the first picture appear even if its
        // time lies after the clock.
        m_FrameIndex = -1;
        if (m_PendingSeek) {
            m_PendingSeek = false;
            // Limited again because the length may have been unknown when Seek was called.
            RequestSeek(m_Length > 0.0 ? std::min(m_SeekTarget, m_Length) : m_SeekTarget, SeekKind::User);
        }
        ApplyAudio();
        prepareCompleted.Invoke(self);
        if (!self || !m_Shared) return;
    }

    // Take what the worker has for the current position.
    bool failed = false;
    VideoError error = VideoError::None;
    std::string message;
    bool haveFrame = false, reachedEnd = false, waiting = false, freed = false;
    PlayerShared::Item shown;
    const bool seeking = m_Seeking;
    {
        std::lock_guard lock(shared.mutex);
        while (!shared.queue.empty() && shared.queue.front().generation != m_Generation) {
            shared.queue.pop_front();
            freed = true;
        }
        if (shared.failed) {
            failed = true;
            error = shared.error;
            message = shared.message;
        } else if (seeking) {
            // A seek takes one picture whatever its time, also while paused, because the decoder
            // has already skipped to the right one. An end marker stays in the queue so that
            // playback meets it again and can finish.
            if (!shared.queue.empty()) {
                PlayerShared::Item& front = shared.queue.front();
                if (!front.endOfStream) {
                    shown = std::move(front);
                    shared.queue.pop_front();
                    haveFrame = true;
                    freed = true;
                } else {
                    reachedEnd = true;
                }
            }
        } else if (m_State == State::Playing) {
            // Takes all pictures that are due and keeps the last. At 25 fps with the clock at
            // 0.04, speed 1 and 0.1 s elapsed, target is 0.14: the pictures at 0.08 and 0.12 are
            // taken, 0.12 is shown and 0.16 stays queued.
            const double target = m_Clock + deltaSeconds * m_Speed;
            double clock = target;
            while (true) {
                if (shared.queue.empty()) {
                    // The next picture is not decoded yet: the clock waits at the end of this one.
                    if (target > m_ShownEnd) {
                        // If the shown picture ends at 0.16 and target is 0.18, the clock stops at
                        // 0.16, and waiting then holds the sound too.
                        clock = std::max(m_Clock, m_ShownEnd);
                        waiting = true;
                    }
                    break;
                }
                PlayerShared::Item& front = shared.queue.front();
                if (front.endOfStream) {
                    if (target >= m_ShownEnd) reachedEnd = true;
                    break;
                }
                // Not due yet; only the very first picture shows at once.
                if (front.frame.time > target + 1e-9 && (haveFrame || m_FrameIndex >= 0)) break;
                shown = std::move(front);
                shared.queue.pop_front();
                haveFrame = true;
                freed = true;
                m_ShownEnd = shown.frame.time + shown.frame.duration;
            }
            // The pictures end the video: the last one has been shown for its whole duration.
            m_Clock = reachedEnd ? std::max(m_ShownEnd, m_Clock) : clock;
        }
    }
    if (freed) shared.wake.notify_all();
    if (failed) {
        Fail(error, message);
        return;
    }

    if (seeking) {
        if (!haveFrame && !reachedEnd) return;
        m_Seeking = false;
        if (haveFrame) {
            Show(shown.frame.rgba, shown.frame.time);
            m_ShownEnd = shown.frame.time + shown.frame.duration;
        }
        // The requested time, not the picture's start: a seek to 0.99 may show the picture from
        // 0.96, but the clock reads 0.99.
        m_Clock = m_SeekTarget;
        const SeekKind kind = m_SeekKind;
        ApplyAudio();
        if (kind == SeekKind::User) {
            seekCompleted.Invoke(self);
            if (!self) return;
        }
        return;
    }
    if (m_State != State::Playing) return;

    if (haveFrame) {
        Show(shown.frame.rgba, shown.frame.time);
        // Only Release and Stop reset this flag, so a loop, pause or seek does not raise the event
        // again.
        if (!m_StartedSent) {
            m_StartedSent = true;
            started.Invoke(self);
            if (!self || !m_Shared) return;
        }
    }
    if (waiting != m_Buffering) {
        m_Buffering = waiting;
        ApplyAudio();
    }
    if (reachedEnd) {
        loopPointReached.Invoke(self);
        // A listener may have destroyed, paused or stopped the player, and then neither looping
        // nor finishing applies.
        if (!self || !m_Shared || m_State != State::Playing) return;
        if (m_Looping) {
            RequestSeek(0.0, SeekKind::Loop);
        } else {
            // The worker and the last picture are kept; Play seeks back to 0 from here.
            m_State = State::Finished;
            ApplyAudio();
        }
    }
}

}  // namespace engine
