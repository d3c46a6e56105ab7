/*
 * Records textures and sound to a media file on a worker thread, and can separately deliver sound
 * blocks to a callback. UpdateSurface requests a GPU readback whose completion reaches Submit,
 * which queues the picture for EncoderMain to write together with the sound due by that time.
 * Configure has to succeed before Start, while the audio-only path also runs without a
 * configuration. m_Mutex guards the queue, the counts and the running flags; m_Readbacks and
 * m_Textures are used outside it, so UpdateSurface and Stop belong on one thread.
 */
#include "vendor/media_codec/HardwareEncoder.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace vendor::media_codec {

namespace {

constexpr int kAudioOnlyRate = 16000;
// 16000 / 50 = 320 samples a block.
constexpr int kAudioOnlyBlock = kAudioOnlyRate / 50;  // 20 ms

void LogError(const std::string& text) { engine::Debug::LogError("[media_codec] " + text); }

}  // namespace

// Both threads hold a bare this pointer, so they have to be joined before the members go away.
HardwareEncoder::~HardwareEncoder() {
    Stop();
    StopAudioOnly();
}

// Parses into a local first, so a refused configuration leaves the previous one in force.
int HardwareEncoder::Configure(const char* json) {
    if (!json) return MEDIA_CODEC_INVALID_ARGUMENT;
    EncodeSettings settings;
    std::string error;
    if (!EncodeSettings::Parse(json, settings, error)) {
        LogError("configuration refused: " + error);
        return MEDIA_CODEC_INVALID_ARGUMENT;
    }
    std::lock_guard lock(m_Mutex);
    m_Settings = std::move(settings);
    m_Configured = true;
    return MEDIA_CODEC_SUCCESS;
}

int HardwareEncoder::SetVolume(int recorder, float factor) {
    // Written as !(factor >= 0) so that NaN is refused too, which factor < 0 would let through.
    if ((recorder != MEDIA_CODEC_REC_MIC && recorder != MEDIA_CODEC_REC_APP) || !(factor >= 0.0f) || factor > 100.0f)
        return MEDIA_CODEC_INVALID_ARGUMENT;
    std::lock_guard lock(m_Mutex);
    // Kept here as well as passed on, because Start and StartAudioOnly create new mixers and give
    // them these values.
    m_Volumes[recorder] = factor;
    if (m_Sound) m_Sound->SetVolume(recorder, factor);
    if (m_AudioOnlySound) m_AudioOnlySound->SetVolume(recorder, factor);
    return MEDIA_CODEC_SUCCESS;
}

int HardwareEncoder::Start() {
    std::unique_lock lock(m_Mutex);
    if (m_Running) return MEDIA_CODEC_FAILURE;
    if (!m_Configured) {
        LogError("start without a configuration");
        return MEDIA_CODEC_FAILURE;
    }
    if (!m_Settings.hasPicture()) {
        LogError("start: the configuration has no picture size");
        return MEDIA_CODEC_FAILURE;
    }
    if (m_Thread.joinable()) {
        // EncoderMain takes m_Mutex itself, so joining it with the lock held could wait forever.
        lock.unlock();
        m_Thread.join();
        lock.lock();
    }
    auto output = std::make_shared<MediaOutput>();
    std::string error;
    // Opened before the recording state is touched, so a failure here leaves the encoder stopped
    // and able to start again.
    if (!output->Open(m_Settings, error)) {
        LogError("start: " + error);
        return MEDIA_CODEC_FAILURE;
    }
    m_Sound.reset();
    if (m_Settings.hasAudio()) {
        m_Sound = std::make_unique<SoundMixer>(m_Settings.audioSampleRate);
        m_Sound->SetVolume(MEDIA_CODEC_REC_MIC, m_Volumes[MEDIA_CODEC_REC_MIC]);
        m_Sound->SetVolume(MEDIA_CODEC_REC_APP, m_Volumes[MEDIA_CODEC_REC_APP]);
        if (m_Settings.addMicphoneAudio && !m_Sound->OpenMicrophone(SoundMixer::DefaultMicrophoneFile()))
            LogError("the microphone's sound is missing; recording silence for it");
        if (m_Settings.addInternalAudio) m_Sound->TapEngineMix();
    }
    // Counts and failure text of the previous recording stay readable after Stop and are cleared
    // only here.
    m_Counts = {};
    m_Queue.clear();
    m_QueuedBytes = 0;
    m_Failure.clear();
    m_Running = true;
    m_Stopping = false;
    // The lambda's shared pointer keeps the output alive until the thread has finished with it.
    m_Thread = std::thread([this, output] { EncoderMain(*output); });
    return MEDIA_CODEC_SUCCESS;
}

// Finds the engine texture behind a native pointer, first in m_Textures, then by scanning the
// loaded textures. A cached reference that tests false is searched for again, and an unknown
// pointer gives an empty reference.
engine::Ref<engine::Texture> HardwareEncoder::Resolve(std::uintptr_t texture) {
    auto it = m_Textures.find(texture);
    if (it != m_Textures.end() && it->second) return it->second;
    // Once per texture: a recording commits the same one every frame.
    for (const auto& candidate : engine::Object::FindObjectsOfType<engine::Texture>(true)) {
        if (candidate && candidate->GetNativeTexturePtr() == texture) {
            m_Textures[texture] = candidate;
            return candidate;
        }
    }
    return {};
}

int HardwareEncoder::UpdateSurface(std::uintptr_t texture, std::uint64_t timeStamp) {
    {
        std::lock_guard lock(m_Mutex);
        if (!m_Running || m_Stopping) return MEDIA_CODEC_FAILURE;
    }
    engine::Ref<engine::Texture> source = Resolve(texture);
    if (!source) return MEDIA_CODEC_INVALID_ARGUMENT;
    // Drops finished requests, so the list holds what Stop may still have to wait for.
    std::erase_if(m_Readbacks, [](const engine::AsyncGPUReadbackRequest& r) { return r.done(); });
    // A weak pointer lets a late readback find the encoder gone. The encoder has to be owned by a
    // shared_ptr, otherwise lock() yields nothing and no picture is queued.
    std::weak_ptr<HardwareEncoder> self = weak_from_this();
    m_Readbacks.push_back(engine::AsyncGPUReadback::Request(source, 0, [self, timeStamp](engine::AsyncGPUReadbackRequest& done) {
        if (done.hasError()) return;
        if (auto encoder = self.lock()) encoder->Submit(done, timeStamp);
    }));
    return MEDIA_CODEC_SUCCESS;
}

void HardwareEncoder::Submit(const engine::AsyncGPUReadbackRequest& readback, std::uint64_t timeStamp) {
    const std::size_t bytes = readback.GetData().size();
    std::lock_guard lock(m_Mutex);
    // Four bytes a pixel are required: 1920 x 1080 needs at least 8294400. A shorter readback is
    // ignored without counting as dropped.
    if (!m_Running || bytes < static_cast<std::size_t>(readback.width()) * static_cast<std::size_t>(readback.height()) * 4)
        return;
    // Two pictures may wait whatever their size, so large ones still get through; beyond that the
    // byte limit decides and the new picture is dropped, not an old one.
    if (m_Queue.size() >= 2 && m_QueuedBytes + bytes > kQueueBytes) {
        ++m_Counts.framesDropped;
        return;
    }
    m_QueuedBytes += bytes;
    m_Queue.push_back(Picture{readback, timeStamp});
    ++m_Counts.framesSubmitted;
    m_Wake.notify_all();
}

int HardwareEncoder::NotifyAudio(const void* data, int sampleCount, int bytesPerSample, int channels, int rate, int format) {
    if (format != 1 || bytesPerSample != 2 || channels < 1 || channels > 8 || sampleCount < 0 || rate < 1000 || rate > 192000)
        return MEDIA_CODEC_INVALID_ARGUMENT;
    if (!data || sampleCount == 0) return MEDIA_CODEC_SUCCESS;
    std::lock_guard lock(m_Mutex);
    if (!m_Sound) return MEDIA_CODEC_FAILURE;
    // sampleCount counts values over all channels: 960 values in stereo are passed on as 480
    // frames.
    m_Sound->PushApplication(static_cast<const std::int16_t*>(data), sampleCount / channels, channels, rate);
    return MEDIA_CODEC_SUCCESS;
}

// Writes queued pictures until stopping is set and the queue is empty, so pictures queued before
// the stop are still recorded. After a write fails it keeps taking pictures without writing them,
// which lets the queue drain and Stop return.
void HardwareEncoder::EncoderMain(MediaOutput& output) {
    std::string error;
    bool failed = false;
    bool first = true;
    std::uint64_t start = 0;
    std::int64_t samplesWritten = 0;
    std::vector<float> sound;
    for (;;) {
        Picture picture;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return !m_Queue.empty() || m_Stopping; });
            if (m_Queue.empty()) break;
            picture = std::move(m_Queue.front());
            m_Queue.pop_front();
            m_QueuedBytes -= picture.readback.GetData().size();
        }
        if (first) start = picture.timeStamp;
        first = false;
        const auto began = std::chrono::steady_clock::now();
        // Time counts from the first picture; an earlier stamp becomes 0 instead of wrapping
        // around as unsigned.
        const std::uint64_t elapsed = picture.timeStamp > start ? picture.timeStamp - start : 0;
        if (!failed && !output.WriteVideo(picture.readback.GetData().data(), picture.readback.width(), picture.readback.height(),
                                           static_cast<std::int64_t>(elapsed / 1000), error))
            failed = true;
        // The sound follows the pictures' clock, so both tracks keep together.
        if (!failed && m_Sound) {
            // The division by 1000 turns nanoseconds into microseconds. At 48000 Hz, 40000000
            // elapsed gives 40000 and 1920 samples due; with 800 already written, 1120 are pulled.
            // Working from the total keeps rounding from adding up.
            const std::int64_t due = static_cast<std::int64_t>(elapsed / 1000) * m_Settings.audioSampleRate / 1000000;
            if (due > samplesWritten) {
                sound.resize(static_cast<std::size_t>(due - samplesWritten));
                m_Sound->Pull(sound.data(), static_cast<int>(sound.size()));
                if (!output.WriteAudio(sound.data(), static_cast<int>(sound.size()), error)) failed = true;
                samplesWritten = due;
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        std::lock_guard lock(m_Mutex);
        if (!failed) {
            ++m_Counts.framesEncoded;
            m_Counts.audioSamples = samplesWritten;
            m_Counts.lastEncodeMs = ms;
            m_Counts.totalEncodeMs += ms;
        }
    }
    if (!failed && !output.Finish(error)) failed = true;
    if (failed) {
        LogError("recording to " + m_Settings.outPutPath + " failed: " + error);
        std::lock_guard lock(m_Mutex);
        m_Failure = error;
    }
}

// The order matters: pending readbacks complete while m_Running is still set, since Submit refuses
// pictures without it, then m_Stopping lets the thread drain the queue and end. The result reports
// a failure of the recording, and is success when none was running.
int HardwareEncoder::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        if (!m_Running) return MEDIA_CODEC_SUCCESS;
    }
    // The frames already read back belong to the recording.
    for (auto& readback : m_Readbacks) readback.WaitForCompletion();
    m_Readbacks.clear();
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        m_Wake.notify_all();
    }
    if (m_Thread.joinable()) m_Thread.join();
    std::lock_guard lock(m_Mutex);
    if (m_Sound) m_Sound->Close();
    m_Running = false;
    m_Stopping = false;
    return m_Failure.empty() ? MEDIA_CODEC_SUCCESS : MEDIA_CODEC_FAILURE;
}

int HardwareEncoder::StartAudioOnly(HWEncoderAudioCallback callback) {
    if (!callback) return MEDIA_CODEC_INVALID_ARGUMENT;
    // The exchange claims the flag in one step, so of two simultaneous calls only one goes on.
    if (m_AudioRunning.exchange(true)) return MEDIA_CODEC_FAILURE;
    if (m_AudioThread.joinable()) m_AudioThread.join();
    auto sound = std::make_unique<SoundMixer>(kAudioOnlyRate);
    {
        std::lock_guard lock(m_Mutex);
        sound->SetVolume(MEDIA_CODEC_REC_MIC, m_Volumes[MEDIA_CODEC_REC_MIC]);
        sound->SetVolume(MEDIA_CODEC_REC_APP, m_Volumes[MEDIA_CODEC_REC_APP]);
        // Without a configuration the microphone alone is used.
        const bool mic = !m_Configured || m_Settings.addMicphoneAudio;
        if (mic && !sound->OpenMicrophone(SoundMixer::DefaultMicrophoneFile()))
            LogError("the microphone's sound is missing; recording silence for it");
        if (m_Configured && m_Settings.addInternalAudio) sound->TapEngineMix();
        m_AudioOnlySound = std::move(sound);
    }
    m_AudioThread = std::thread([this, callback] { AudioOnlyMain(callback); });
    return MEDIA_CODEC_SUCCESS;
}

void HardwareEncoder::AudioOnlyMain(HWEncoderAudioCallback callback) {
    std::vector<float> block(kAudioOnlyBlock);
    std::vector<std::int16_t> samples(kAudioOnlyBlock);
    auto next = std::chrono::steady_clock::now();
    while (m_AudioRunning.load()) {
        // Deadlines advance from the previous deadline, not from now, so delays do not accumulate;
        // after a late block the next ones come sooner to catch up.
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
        {
            std::lock_guard lock(m_Mutex);
            if (!m_AudioOnlySound) break;
            m_AudioOnlySound->Pull(block.data(), kAudioOnlyBlock);
        }
        for (int i = 0; i < kAudioOnlyBlock; ++i) samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(block[static_cast<std::size_t>(i)] * 32767.0f);
        // Called without the lock, with the size in bytes: 320 samples make 640. The buffer is
        // reused for the next block, so the receiver has to copy what it keeps.
        callback(samples.data(), static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t)));
    }
}

int HardwareEncoder::StopAudioOnly() {
    if (!m_AudioRunning.exchange(false)) {
        if (m_AudioThread.joinable()) m_AudioThread.join();
        return MEDIA_CODEC_SUCCESS;
    }
    // Joined before locking, because the loop takes m_Mutex for each block. The wait includes a
    // callback in progress, so this must be called from another thread than the callback's.
    if (m_AudioThread.joinable()) m_AudioThread.join();
    std::lock_guard lock(m_Mutex);
    if (m_AudioOnlySound) m_AudioOnlySound->Close();
    m_AudioOnlySound.reset();
    return MEDIA_CODEC_SUCCESS;
}

EncoderCounts HardwareEncoder::counts() const {
    std::lock_guard lock(m_Mutex);
    return m_Counts;
}

}  // namespace vendor::media_codec
