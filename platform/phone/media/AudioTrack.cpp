// The application's PCM audio track: 16-bit samples written from the share engine's playback thread
// go to the engine's audio output, converted to its stereo mix format.
#include "phone/media/AudioTrack.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "phone/ClassRegistry.h"
#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"

namespace phone {

// Keeps a process-wide log of played bytes and defines the Java audio track class whose writes
// feed both that log and an engine stream. A Java constructor call makes an AudioTrackObject,
// which takes a stream from the current audio system if one is open. Data moves only between play
// and stop: Write logs the bytes first, then pushes the 16-bit samples as floats. Without a stream
// the track still logs and reports its writes, so callers see the same results with or without
// sound output.
AudioTrackLog& AudioTrackLog::Instance() {
    static AudioTrackLog s_Log;
    return s_Log;
}

void AudioTrackLog::Clear() {
    std::lock_guard lock(m_Lock);
    m_Writes.clear();
}

void AudioTrackLog::Played(const JavaBytes& bytes) {
    std::lock_guard lock(m_Lock);
    m_Writes.push_back(bytes);
}

std::vector<JavaBytes> AudioTrackLog::Writes() const {
    // Returns a copy made under the lock, so the caller can walk it while tracks go on appending.
    std::lock_guard lock(m_Lock);
    return m_Writes;
}

namespace {

constexpr const char* kAudioTrackClass = "ai.zelvo.android.diruduspaceproxy.ZVAudioTrack";

class AudioTrackObject : public PhoneObject {
public:
    AudioTrackObject(const JavaClassInfo& cls, std::uint64_t id, int sampleRate, int channels, int bytesPerSample)
        : PhoneObject(cls, id), m_Rate(sampleRate), m_Channels(channels), m_BytesPerSample(bytesPerSample) {
        m_System = engine::audio_detail::AudioSystem::Current();
        if (m_System && m_System->isOpen()) m_Stream = m_System->CreateStream();
        // The rate is a ratio to the output rate: a track at half of kOutputRate gets 0.5.
        if (m_Stream) m_Stream->SetRate(static_cast<double>(m_Rate) / engine::audio_detail::AudioSystem::kOutputRate);
    }
    ~AudioTrackObject() override {
        // m_System is a raw pointer and may outlive its target, so it is compared with the current
        // system before it is used. If the system has changed, the stream is only dropped with the
        // shared pointer.
        if (m_Stream && engine::audio_detail::AudioSystem::Current() == m_System) m_System->ReleaseStream(m_Stream);
    }

    void Play() {
        std::lock_guard lock(m_Lock);
        m_Playing = true;
        if (m_Stream) m_Stream->SetRunning(true);
    }
    void Stop() {
        std::lock_guard lock(m_Lock);
        m_Playing = false;
        if (m_Stream) {
            // Halts the stream before discarding what is queued. m_Lock keeps a concurrent Write
            // from pushing between the two calls or after them, since Write then finds m_Playing
            // false.
            m_Stream->SetRunning(false);
            m_Stream->Flush();
        }
    }
    // Bytes written; a stopped track drops them, as Android's does before play.
    int Write(const JavaBytes& bytes, int size) {
        // Checked before the playing state, so a bad size throws even on a stopped track.
        if (size < 0 || static_cast<std::size_t>(size) > bytes.size())
            throw JavaException("java.lang.IllegalArgumentException", "size out of the array");
        std::lock_guard lock(m_Lock);
        if (!m_Playing) return 0;
        const JavaBytes played(bytes.begin(), bytes.begin() + size);
        AudioTrackLog::Instance().Played(played);
        if (m_Stream && m_BytesPerSample == 2 && m_Channels >= 1) {
            // Whole frames only: 10 bytes of stereo hold two 4-byte frames, and the last 2 bytes
            // are logged and counted but not pushed.
            const std::size_t frames = played.size() / (2 * static_cast<std::size_t>(m_Channels));
            std::vector<float> stereo;
            stereo.reserve(frames * 2);
            for (std::size_t f = 0; f < frames; ++f) {
                const std::size_t at = f * 2 * static_cast<std::size_t>(m_Channels);
                // Low byte first, from the frame's first channel: bytes 0x00 0x40 give 16384,
                // which becomes 0.5 on both sides.
                const auto sample = static_cast<std::int16_t>(played[at] | (played[at + 1] << 8));
                const float value = static_cast<float>(sample) / 32768.0f;
                stereo.push_back(value);
                stereo.push_back(value);
            }
            m_Stream->Push(stereo);
        }
        return size;
    }

private:
    const int m_Rate;
    const int m_Channels;
    const int m_BytesPerSample;
    std::mutex m_Lock;
    bool m_Playing = false;
    engine::audio_detail::AudioSystem* m_System = nullptr;
    std::shared_ptr<engine::audio_detail::AudioStream> m_Stream;
};

}  // namespace

void RegisterAudioTrackClasses(ClassRegistry& r) {
    r.Define(kAudioTrackClass)
        .Constructor("(III)V",
                     [](JavaCall& c) {
                         // Positive values are required here because Write divides by the channel
                         // count.
                         if (c.Int(0) <= 0 || c.Int(1) <= 0 || c.Int(2) <= 0)
                             throw JavaException("java.lang.IllegalArgumentException", "bad audio format");
                         return JavaValue(c.phone().Make<AudioTrackObject>(kAudioTrackClass, c.Int(0), c.Int(1), c.Int(2)));
                     })
        .Method("play", "()V",
                [](JavaCall& c) {
                    c.Self<AudioTrackObject>().Play();
                    return JavaValue();
                })
        .Method("stop", "()V",
                [](JavaCall& c) {
                    c.Self<AudioTrackObject>().Stop();
                    return JavaValue();
                })
        .Method("write", "([BI)I", [](JavaCall& c) {
            if (c.IsNull(0)) throw JavaException("java.lang.NullPointerException", "no audio data");
            return JavaValue(c.Self<AudioTrackObject>().Write(c.args().at(0).AsBytes(), c.Int(1)));
        });
}

}  // namespace phone
