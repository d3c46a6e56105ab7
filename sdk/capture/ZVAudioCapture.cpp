/*
 * Runs a sound-only session around one encoder: audio mode builds and configures it, and a
 * recording starts it with a callback that feeds both the pull stream and the push event. The
 * render thread answers a start later, so a routine on the SDK's updater polls that start's token
 * and brings the result back to RecorderStarted. Work that may outlast a call holds a weak pointer
 * to the capture or shares the sink, not the capture itself. An encoder must exist before a
 * recording can start, so audio mode comes first.
 */
#include "sdk/capture/ZVAudioCapture.h"

#include <exception>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "sdk/capture/CapturePermissions.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

namespace {

void Report(const std::function<void(AudioCaptureResult)>& callback, CaptureResultType type) {
    if (callback) callback(AudioCaptureResult{type, 0});
}

// Waits, frame by frame, for the render thread's answer to one start of the recorder.
engine::Routine AwaitRecorderStart(std::weak_ptr<ZVAudioCapture> capture, AudioEncoder::StartToken token,
                                   std::function<void(ZVAudioCapture&)> answered) {
    while (AudioEncoder::StateOf(token) == AudioEncoder::StartState::Pending) co_await engine::NextFrame{};
    // The capture is locked only after the wait, so the routine does not keep it alive. If it was
    // destroyed meanwhile, the routine ends without calling answered.
    if (auto alive = capture.lock()) answered(*alive);
}

}  // namespace

// Dispose may already have run; a second pass finds the encoder and the stream empty and changes
// nothing.
ZVAudioCapture::~ZVAudioCapture() { Dispose(); }

// The constructor is private, which std::make_shared cannot reach. Shared ownership is required
// because the start methods call weak_from_this.
std::shared_ptr<ZVAudioCapture> ZVAudioCapture::Create() { return std::shared_ptr<ZVAudioCapture>(new ZVAudioCapture()); }

void ZVAudioCapture::StartAudioModeAsync(CameraParameters parameters, const OnAudioModeStartedCallback& callback) {
    // The permission answer may come after the capture is gone; the weak pointer then fails to
    // lock and no encoder is built.
    std::weak_ptr<ZVAudioCapture> self = weak_from_this();
    CapturePermissions::Request(
        "[AudioCapture]", parameters,
        [self, callback](const CameraParameters& granted) {
            if (auto capture = self.lock()) capture->StartAudioMode(granted, callback);
        },
        callback);
}

void ZVAudioCapture::StartAudioMode(CameraParameters parameters, const OnAudioModeStartedCallback& callback) {
    parameters.camMode = CamMode::None;
    if (parameters.frameRate < 1) ZVDebugger::Warning("[AudioCapture] frameRate need to be bigger than zero");
    // A repeated start of audio mode replaces the encoder, so the old one is released before its
    // owner pointer is overwritten.
    if (m_AudioEncoder) m_AudioEncoder->Release();
    m_AudioEncoder = std::make_unique<AudioEncoder>();
    m_AudioEncoder->Config(parameters);
    Report(callback, CaptureResultType::Success);
}

void ZVAudioCapture::StartRecordingAsync(const std::string& filename, const OnStartedRecordingAudioCallback& callback) {
    auto device = ZVDevice::Subsystem();
    // Without a device subsystem this is false, and the microphone gets 1.0.
    const bool kestrel = device && device->GetDeviceType() == ZVDeviceType::ZelvoKestrel;
    StartRecordingAsync(filename, callback, kestrel ? NativeConstants::RECORD_VOLUME_MIC : 1.0f,
                        NativeConstants::RECORD_VOLUME_APP);
}

void ZVAudioCapture::StartRecordingAsync(const std::string& filename, const OnStartedRecordingAudioCallback& callback,
                                         float volumeFactorMic, float volumeFactorApp) {
    ZVDebugger::Info("[AudioCapture] StartRecordingAsync: IsRecording={0}, volFactorMic={1}, volFactorApp={2}",
                     m_IsRecording, volumeFactorMic, volumeFactorApp);
    // A second start is refused without touching the running recording. The encoder is missing
    // before audio mode has started and after it has stopped.
    if (m_IsRecording || !m_AudioEncoder) {
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    try {
        std::shared_ptr<AudioFilterStream> stream;
        {
            // FlushAudioData may read this pointer from another thread. The stream is made once
            // and serves later recordings too, until Dispose.
            std::lock_guard lock(m_Sink->lock);
            if (!m_Sink->stream) m_Sink->stream = std::make_shared<AudioFilterStream>();
            stream = m_Sink->stream;
        }
        m_AudioEncoder->AdjustVolume(NativeEncoder::RecorderIndex::REC_MIC, volumeFactorMic);
        m_AudioEncoder->AdjustVolume(NativeEncoder::RecorderIndex::REC_APP, volumeFactorApp);
        m_AudioEncoder->EncodeConfig.SetOutPutPath(filename);
        // The callback holds its own shared pointers, so a block delivered after Dispose still
        // finds a live stream and event. The captured stream also spares the recorder's thread the
        // sink's lock.
        m_AudioEncoder->Start([sink = m_Sink, stream](void* data, std::uint32_t size) {
            stream->OnAudioDataRead(data, size);
            sink->onAudioData.Invoke(data, size);
        });
        // Set before the render thread has answered, so a stop is accepted, and another start
        // refused, while this one is still pending.
        m_IsRecording = true;
        engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
        if (!updater) throw std::runtime_error("the SDK's updater is missing");
        // Taken right after Start, the token stands for this start alone; RecorderStarted compares
        // it to tell whether a newer start has replaced it.
        const AudioEncoder::StartToken token = m_AudioEncoder->startToken();
        updater->StartCoroutine(AwaitRecorderStart(weak_from_this(), token, [token, callback](ZVAudioCapture& capture) {
            capture.RecorderStarted(token, callback);
        }));
    } catch (const std::exception& error) {
        ZVDebugger::Warning("[AudioCapture] StartRecordingAsync: {0}\n{1}", std::string(error.what()), std::string());
        Report(callback, CaptureResultType::UnknownError);
        // A failure reaches the caller twice, through the callback and as the exception.
        throw;
    }
}

void ZVAudioCapture::RecorderStarted(AudioEncoder::StartToken token, const OnStartedRecordingAudioCallback& callback) {
    const AudioEncoder::StartState state = AudioEncoder::StateOf(token);
    if (state == AudioEncoder::StartState::Failed) {
        ZVDebugger::Error("[AudioCapture] StartRecordingAsync: the recorder did not start.");
        // Only this start's recording ends; a later one has a token of its own.
        if (m_AudioEncoder && m_AudioEncoder->startToken() == token) {
            // When a newer start owns the encoder, this is skipped, yet the older start's callback
            // still hears UnknownError below.
            m_AudioEncoder->Stop();
            m_IsRecording = false;
        }
    }
    // Idle: stopped before the render thread came to it.
    Report(callback, state == AudioEncoder::StartState::Started ? CaptureResultType::Success
                                                                : CaptureResultType::UnknownError);
}

void ZVAudioCapture::StopRecordingAsync(const OnStoppedRecordingAudioCallback& callback) {
    if (!m_IsRecording) {
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    try {
        // The encoder is stopped but kept, so another recording can start without going through
        // audio mode again.
        if (m_AudioEncoder) m_AudioEncoder->Stop();
        m_IsRecording = false;
    } catch (const std::exception&) {
        Report(callback, CaptureResultType::UnknownError);
        throw;
    }
    Report(callback, CaptureResultType::Success);
}

// Succeeds even without an encoder. The sink's stream stays, so FlushAudioData can still be called
// until Dispose.
void ZVAudioCapture::StopAudioModeAsync(const OnAudioModeStoppedCallback& callback) {
    if (m_AudioEncoder) m_AudioEncoder->Release();
    m_AudioEncoder.reset();
    m_IsRecording = false;
    Report(callback, CaptureResultType::Success);
}

void ZVAudioCapture::Dispose() {
    if (m_AudioEncoder) m_AudioEncoder->Release();
    m_AudioEncoder.reset();
    m_IsRecording = false;
    // Taken after the encoder's release, and guards only the stream's pointer against a concurrent
    // FlushAudioData.
    std::lock_guard lock(m_Sink->lock);
    if (m_Sink->stream) m_Sink->stream->Dispose();
    m_Sink->stream.reset();
}

bool ZVAudioCapture::FlushAudioData(std::vector<std::uint8_t>& data, int& samples) {
    std::shared_ptr<AudioFilterStream> stream;
    {
        // Only the pointer is copied under the lock; Flush runs outside it. The copy keeps the
        // stream object alive if Dispose resets the sink's pointer meanwhile.
        std::lock_guard lock(m_Sink->lock);
        stream = m_Sink->stream;
    }
    if (!stream || !stream->Flush(data)) return false;
    // Two bytes make one mono sample: 640 bytes give 320 samples, or 20 ms at 16 kHz. When the
    // method returns false, samples is left as it was.
    samples = static_cast<int>(data.size()) / BytesPerSample;
    return true;
}

}  // namespace dirudu
