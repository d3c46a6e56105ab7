/*
 * Adds clip voices and pushed streams to the buffer SDL2_mixer passes in on the audio thread, then
 * gives the finished block to the registered taps. OpenDevice installs PostMix as the hook, and
 * PostMix runs Mix before the taps. On the host's side, UpdateSources runs in LateUpdate and calls
 * UpdateVoice on the registered sources. m_Mutex guards the voices, the stream list and the block
 * counter between the two threads, while a stream's queue and playback state sit under its own
 * mutex. Decode converts clips to the device format beforehand, which leaves only interpolation
 * and gain for mixing.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/app/Debug.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine::audio_detail {

namespace {

// At 48000 frames per second a block of 1024 lasts about 21 ms, which is also the step in which
// WaitForMix can measure time.
constexpr int kBufferFrames = 1024;

struct MixTaps {
    std::mutex mutex;
    int next = 1;
    std::vector<std::pair<int, AudioSystem::MixTap>> taps;
};

// A function-local static belongs to no AudioSystem, so a tap added before a device opens, or kept
// after one closes, stays registered.
MixTaps& Taps() {
    static MixTaps taps;
    return taps;
}

}  // namespace

void AudioStream::Push(std::span<const float> interleavedStereo) {
    std::lock_guard lock(m_Mutex);
    // The queue counts floats, two per frame, so the limit is 384000 floats or 4 seconds at the
    // output rate. The comparison comes first because an unsigned subtraction below zero would
    // wrap to a huge room.
    const std::size_t room = kCapacityFrames * 2 > m_Queue.size() ? kCapacityFrames * 2 - m_Queue.size() : 0;
    // Clearing the lowest bit keeps whole frames: 7 floats become 6. A lone sample in the queue
    // would swap left and right for everything after it.
    const std::size_t count = std::min(room, interleavedStereo.size() & ~std::size_t{1});
    m_Queue.insert(m_Queue.end(), interleavedStereo.begin(), interleavedStereo.begin() + static_cast<std::ptrdiff_t>(count));
}

// Gain, rate and the running flag survive a flush; only the queue and the position in it start
// over.
void AudioStream::Flush() {
    std::lock_guard lock(m_Mutex);
    m_Queue.clear();
    m_Fraction = 0.0;
    m_Played = 0;
}

void AudioStream::SetRunning(bool running) {
    std::lock_guard lock(m_Mutex);
    m_Running = running;
}

void AudioStream::SetGain(float gain) {
    std::lock_guard lock(m_Mutex);
    m_Gain = gain;
}

void AudioStream::SetRate(double rate) {
    std::lock_guard lock(m_Mutex);
    // At rate 0 the mixer repeats the front frame without consuming it; at 8 it consumes eight
    // queued frames for one output frame.
    m_Rate = std::clamp(rate, 0.0, 8.0);
}

std::size_t AudioStream::queuedFrames() const {
    std::lock_guard lock(m_Mutex);
    return m_Queue.size() / 2;
}

std::uint64_t AudioStream::playedFrames() const {
    std::lock_guard lock(m_Mutex);
    return m_Played;
}

AudioSystem::AudioSystem() {
    m_Open = OpenDevice();
    if (Host* host = Host::Current()) host->AddSystem("Audio", FramePhase::LateUpdate, [this] { UpdateSources(); }, 1000);
}

AudioSystem::~AudioSystem() {
    // The update callback and the post-mix hook both hold this object's address, so both are
    // removed before the members go away.
    if (Host* host = Host::Current()) host->RemoveSystem("Audio");
    if (m_Open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioSystem::OpenDevice() {
    auto open = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // The final 0 allows no format changes: SDL converts to the device if it must, so Mix can
        // treat the buffer as stereo floats at kOutputRate.
        if (Mix_OpenAudioDevice(kOutputRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
            // Undoes the init above, so that the second attempt initialises the subsystem afresh
            // and reads the driver hint again.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        m_Driver = driver ? driver : "";
        return true;
    };
    bool opened = open();
    if (!opened) {
        // No sound device here: play on SDL's dummy driver, which consumes audio in real time.
        const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        // Copied because setting the hint can free the string that previous points to. The hint
        // matters only while the subsystem initialises, so it is put back right after the attempt.
        const std::string kept = previous ? previous : "";
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        opened = open();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, previous ? kept.c_str() : nullptr);
        if (opened) Debug::Log("Audio: no sound device, playing on the dummy driver");
    }
    if (!opened) {
        Debug::LogError(std::string("Audio: no output could be opened: ") + Mix_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // From here on the audio thread may call PostMix, even before the constructor has stored
    // m_Open.
    Mix_SetPostMix(&AudioSystem::PostMix, this);
    return true;
}

AudioSystem* AudioSystem::Current() { return Host::CurrentService<AudioSystem>(); }

bool AudioSystem::Decode(std::span<const std::uint8_t> bytes, ClipData& out, std::string& error) {
    if (!m_Open) {
        error = "there is no audio output to decode for";
        return false;
    }
    if (bytes.empty()) {
        error = "the audio data is empty";
        return false;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until the load below
    // has finished.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes the loader close rw, on failure too. The chunk comes back converted to the open
    // device's format, which is why Decode needs m_Open.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    out.frequency = kOutputRate;
    out.samples.resize(chunk->alen / sizeof(float));
    // Drops a trailing half frame: 44 bytes are 11 floats, cut to 10, which is 5 frames.
    out.samples.resize(out.samples.size() & ~std::size_t{1});
    std::memcpy(out.samples.data(), chunk->abuf, out.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return true;
}

std::shared_ptr<Voice> AudioSystem::CreateVoice() {
    auto voice = std::make_shared<Voice>();
    std::lock_guard lock(m_Mutex);
    m_Voices.push_back(voice);
    return voice;
}

// Taking the lock waits out a block in progress, so once this returns Mix no longer reaches the
// voice.
void AudioSystem::ReleaseVoice(const std::shared_ptr<Voice>& voice) {
    std::lock_guard lock(m_Mutex);
    std::erase(m_Voices, voice);
}

std::shared_ptr<AudioStream> AudioSystem::CreateStream() {
    auto stream = std::make_shared<AudioStream>();
    std::lock_guard lock(m_Mutex);
    m_Streams.push_back(stream);
    return stream;
}

void AudioSystem::ReleaseStream(const std::shared_ptr<AudioStream>& stream) {
    std::lock_guard lock(m_Mutex);
    std::erase(m_Streams, stream);
}

// These lists hold plain pointers and are not guarded by m_Mutex: register and unregister on the
// thread that runs UpdateSources, and unregister before the object is destroyed.
void AudioSystem::Register(AudioSource* source) { m_Sources.push_back(source); }
void AudioSystem::Unregister(AudioSource* source) { std::erase(m_Sources, source); }
void AudioSystem::Register(AudioListener* listener) { m_Listeners.push_back(listener); }
void AudioSystem::Unregister(AudioListener* listener) { std::erase(m_Listeners, listener); }

AudioListener* AudioSystem::activeListener() const {
    for (AudioListener* l : m_Listeners)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

bool AudioSystem::WaitForMix(int blocks, double timeoutSeconds) {
    if (!m_Open) return false;
    std::unique_lock lock(m_Mutex);
    // With 10 blocks mixed and 3 asked for, the wait ends at 13. A negative count is treated as 0
    // and succeeds at once. The wait releases m_Mutex, so Mix can go on.
    const std::uint64_t target = m_MixCount + static_cast<std::uint64_t>(std::max(blocks, 0));
    return m_Mixed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return m_MixCount >= target; });
}

void AudioSystem::UpdateSources() {
    AudioListener* listener = activeListener();
    // Held across all the updates so that a block sees one consistent frame of settings.
    // UpdateVoice must not call Lock() itself, since the mutex is not recursive.
    std::lock_guard lock(m_Mutex);
    for (AudioSource* source : m_Sources) source->UpdateVoice(listener);
}

void AudioSystem::PostMix(void* user, std::uint8_t* stream, int length) {
    // The length is in bytes: 8192 bytes at 8 per stereo frame give 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<AudioSystem*>(user)->Mix(reinterpret_cast<float*>(stream), frames);
    MixTaps& taps = Taps();
    // Mix has released m_Mutex by now, so a tap may use it. The tap list stays locked during the
    // calls, so a tap must not add or remove taps.
    std::lock_guard lock(taps.mutex);
    for (const auto& [token, tap] : taps.taps) tap(reinterpret_cast<const float*>(stream), frames, 2, kOutputRate);
}

int AudioSystem::AddMixTap(MixTap tap) {
    MixTaps& taps = Taps();
    std::lock_guard lock(taps.mutex);
    const int token = taps.next++;
    taps.taps.emplace_back(token, std::move(tap));
    return token;
}

void AudioSystem::RemoveMixTap(int token) {
    MixTaps& taps = Taps();
    // PostMix holds this same mutex while taps run, so the removal waits for a running block. An
    // unknown token removes nothing.
    std::lock_guard lock(taps.mutex);
    std::erase_if(taps.taps, [token](const auto& entry) { return entry.first == token; });
}

// Adds to what the buffer already holds instead of overwriting it. Locks are taken in the order
// m_Mutex, then a stream's mutex; taking them the other way round elsewhere could deadlock.
void AudioSystem::Mix(float* out, int frames) {
    std::lock_guard lock(m_Mutex);
    for (const auto& voice : m_Voices) {
        Voice& v = *voice;
        if (!v.playing || v.paused || !v.clip) continue;
        const float* s = v.clip->samples.data();
        const int n = v.clip->frames();
        if (n == 0) {
            v.playing = false;
            continue;
        }
        for (int i = 0; i < frames; ++i) {
            if (v.position >= n || v.position < 0.0) {
                if (!v.loop) {
                    v.playing = false;
                    v.position = 0.0;
                    break;
                }
                // fmod keeps the sign, hence the correction below: in a clip of 100 frames, 250.5
                // wraps to 50.5, and -30 stays -30 and then becomes 70.
                v.position = std::fmod(v.position, static_cast<double>(n));
                if (v.position < 0.0) v.position += n;
            }
            const int i0 = static_cast<int>(v.position);
            const float frac = static_cast<float>(v.position - i0);
            int i1 = i0 + 1;
            // The last frame has no successor: a loop blends into frame 0, while a one-shot blends
            // with itself and so holds its value.
            if (i1 >= n) i1 = v.loop ? 0 : i0;
            const float left = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * frac;
            const float right = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * frac;
            out[2 * i] += left * v.gainLeft;
            out[2 * i + 1] += right * v.gainRight;
            v.position += v.step;
        }
        // Catches a clip that ends exactly with the block. With 1024 frames at step 1 the loop
        // above finishes at position 1024 without testing it again, and playing would stay true
        // until the next block.
        if (v.playing && !v.loop && (v.position >= n || v.position < 0.0)) {
            v.playing = false;
            v.position = 0.0;
        }
    }
    for (const auto& stream : m_Streams) {
        AudioStream& st = *stream;
        std::lock_guard streamLock(st.m_Mutex);
        if (!st.m_Running) continue;
        // Interpolation needs the current frame and the next one, so four floats. When fewer are
        // queued the stream adds nothing more to this block; at rate 1 its last frame waits for a
        // successor.
        for (int i = 0; i < frames && st.m_Queue.size() >= 4; ++i) {
            const float frac = static_cast<float>(st.m_Fraction);
            out[2 * i] += (st.m_Queue[0] + (st.m_Queue[2] - st.m_Queue[0]) * frac) * st.m_Gain;
            out[2 * i + 1] += (st.m_Queue[1] + (st.m_Queue[3] - st.m_Queue[1]) * frac) * st.m_Gain;
            st.m_Fraction += st.m_Rate;
            // Consumes whole frames and keeps the remainder: fraction 0.5 plus rate 1.5 gives 2.0,
            // so two frames go and 0 is left. m_Played thus counts source frames, not output
            // frames.
            while (st.m_Fraction >= 1.0 && st.m_Queue.size() >= 2) {
                st.m_Queue.pop_front();
                st.m_Queue.pop_front();
                st.m_Fraction -= 1.0;
                ++st.m_Played;
            }
        }
    }
    // Counted even when nothing was audible, so WaitForMix advances in silence too.
    ++m_MixCount;
    m_Mixed.notify_all();
}

}  // namespace engine::audio_detail
