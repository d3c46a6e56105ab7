#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "sdk/capture/AudioRingBuffer.h"

namespace dirudu {

// A tap of the engine's output for recordings, placed on the audio listener's object: while
// recording, every mixed block becomes signed 16-bit little-endian samples of its first channel
// in a ring the recorder flushes from the main thread.
class AudioRecordTool : public engine::AudioFilter {
public:
    static constexpr int MaxBufferSize = AudioRingBuffer::MaxBufferSize;

    ~AudioRecordTool() override;

    void StartRecord() { m_RecOutput.store(true); }
    void StopRecord() { m_RecOutput.store(false); }
    void InitBuffer(int length) { m_Buffer.Init(length); }
    void Write(const std::vector<std::uint8_t>& bytes) { m_Buffer.Write(bytes); }
    bool Flush(std::vector<std::uint8_t>& out) { return m_Buffer.Flush(out); }
    // Every sample, as it stands.
    void ConvertAndWrite(std::span<const float> samples);
    // The first channel of interleaved frames.
    void ConvertToSinChaAndWrite(std::span<const float> samples, int channels);
    // One sample as the ring stores it: scaled by 32767, cut toward zero, held to -32768 .. 32767.
    static std::int16_t ToPcm16(float sample);

    int RIndex() const { return m_Buffer.ReadIndex(); }
    int WIndex() const { return m_Buffer.WriteIndex(); }
    bool IsRecording() const { return m_RecOutput.load(); }
    int SampleRate() const { return m_OutputSampleRate; }

protected:
    void Awake() override;
    void OnAudioFilterRead(const float* data, int length, int channels) override;

private:
    AudioRingBuffer m_Buffer;
    std::atomic<bool> m_RecOutput{false};
    int m_OutputSampleRate = 0;
};

}  // namespace dirudu
