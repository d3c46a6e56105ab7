#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/host/Host.h"

namespace engine::audio_detail {

// Decoded audio in the mixer's format: interleaved stereo float at the output rate.
struct ClipData {
    std::vector<float> samples;
    int frequency = 0;
    int frames() const { return static_cast<int>(samples.size() / 2); }
};

// One sound being played from a clip. The fields are shared with the mixing thread: touch them
// only under AudioSystem::Lock().
struct Voice {
    std::shared_ptr<const ClipData> clip;
    double position = 0.0;  // in frames of the clip
    double step = 1.0;      // frames per output frame: the pitch
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
};

// A sound fed as it is decoded (the audio track of a video). The producer pushes frames from
// any thread; the mixer plays them in order while the stream runs.
class AudioStream {
public:
    // Appends interleaved stereo frames; frames beyond the capacity are dropped.
    void Push(std::span<const float> interleavedStereo);
    void Flush();
    void SetRunning(bool running);
    void SetGain(float gain);
    void SetRate(double rate);
    // Frames waiting to be played.
    std::size_t queuedFrames() const;
    // Frames the mixer has played since the last flush.
    std::uint64_t playedFrames() const;

private:
    friend class AudioSystem;
    static constexpr std::size_t kCapacityFrames = 48000 * 4;

    mutable std::mutex m_Mutex;
    std::deque<float> m_Queue;
    double m_Fraction = 0.0;
    double m_Rate = 1.0;
    float m_Gain = 1.0f;
    bool m_Running = false;
    std::uint64_t m_Played = 0;
};

// The running host's audio output: SDL2_mixer's device (its dummy driver where no sound
// device exists), the clips' voices mixed into it, the streams, and the per-frame update of
// volumes, pitches and 3D positions.
class AudioSystem : public HostService {
public:
    static constexpr int kOutputRate = 48000;

    AudioSystem();
    ~AudioSystem() override;

    // The current host's system, opening the device on first use; nullptr without a host or when
    // no output at all could be opened (logged once).
    static AudioSystem* Current();

    bool isOpen() const { return m_Open; }
    const std::string& driverName() const { return m_Driver; }

    // Decodes WAV, Ogg Vorbis or MP3 bytes; false with a reason when they do not decode.
    bool Decode(std::span<const std::uint8_t> bytes, ClipData& out, std::string& error);

    std::shared_ptr<Voice> CreateVoice();
    void ReleaseVoice(const std::shared_ptr<Voice>& voice);
    std::shared_ptr<AudioStream> CreateStream();
    void ReleaseStream(const std::shared_ptr<AudioStream>& stream);
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(m_Mutex); }

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Register(AudioListener* listener);
    void Unregister(AudioListener* listener);
    AudioListener* activeListener() const;

    // Blocks until the device has mixed `blocks` more buffers, or the timeout passes.
    bool WaitForMix(int blocks, double timeoutSeconds);
    // Sets the gains and pitches of every source for this frame.
    void UpdateSources();

    // A listener to the finished output: every mixed block (interleaved floats, frame count,
    // channel count, output rate) on the audio device's thread. Taps outlive hosts; any thread.
    using MixTap = std::function<void(const float* interleaved, int frames, int channels, int rate)>;
    static int AddMixTap(MixTap tap);
    // Once this returns the tap is not running and is not called again.
    static void RemoveMixTap(int token);

private:
    static void PostMix(void* user, std::uint8_t* stream, int length);
    void Mix(float* out, int frames);
    bool OpenDevice();

    bool m_Open = false;
    std::string m_Driver;
    std::mutex m_Mutex;
    std::condition_variable m_Mixed;
    std::uint64_t m_MixCount = 0;
    std::vector<std::shared_ptr<Voice>> m_Voices;
    std::vector<std::shared_ptr<AudioStream>> m_Streams;
    std::vector<AudioSource*> m_Sources;
    std::vector<AudioListener*> m_Listeners;
};

}  // namespace engine::audio_detail
