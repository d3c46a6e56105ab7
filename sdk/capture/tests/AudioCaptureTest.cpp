/*
 * Tests sound capture from the bottom up: first the byte ring that keeps the newest audio, then
 * the tool that turns float samples into 16-bit PCM and writes them to such a ring, then whole
 * captures on simulated glasses. The capture tests grant or refuse permissions through the
 * simulated phone, run frames until a callback has answered, and read the log of encoder calls to
 * see what reached the native side. Failures are injected by entry point name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "phone/PhoneControl.h"
#include "sdk/capture/AudioFilterStream.h"
#include "sdk/capture/AudioRecordTool.h"
#include "sdk/capture/ZVAudioCapture.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "vendor/media_codec/MediaCodec.h"

namespace dirudu::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts up from a start value: Seq(10, 5) is 10, 11, 12, 13, 14.
Bytes Seq(std::uint8_t from, std::uint8_t count) {
    Bytes bytes;
    for (std::uint8_t i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(from + i));
    return bytes;
}

TEST(AudioFilterStreamTest, AFlushReturnsTheNewestBytesInOrderAndOnlyOnce) {
    struct Case {
        const char* name;
        std::vector<Bytes> before;  // written and flushed first
        std::vector<Bytes> writes;
        std::optional<Bytes> flushed;
    };
    // An 8-byte ring.
    const std::vector<Case> cases = {
        {"plain", {}, {Seq(1, 3)}, Seq(1, 3)},
        {"two writes", {}, {Seq(1, 3), Seq(4, 2)}, Seq(1, 5)},
        {"wrap: the tail then the head", {Seq(1, 6)}, {Seq(10, 5)}, Seq(10, 5)},
        {"nothing new", {Seq(1, 3)}, {}, std::nullopt},
        {"exactly the ring's length", {}, {Seq(1, 8)}, Seq(1, 8)},
        {"exactly the length after a wrap", {Seq(1, 5)}, {Seq(10, 8)}, Seq(10, 8)},
        {"an overrun keeps the newest", {}, {Seq(1, 6), Seq(10, 5)}, Bytes{4, 5, 6, 10, 11, 12, 13, 14}},
        {"an overrun after a wrap", {Seq(1, 7)}, {Seq(20, 3), Seq(30, 7)}, Bytes{22, 30, 31, 32, 33, 34, 35, 36}},
        {"a block longer than the ring keeps its end", {Seq(1, 2)}, {Seq(10, 11)}, Seq(13, 8)},
    };
    // In the overrun case 6 + 5 = 11 bytes meet a ring of 8, so the oldest three (1, 2, 3) are
    // lost. After a wrap, 3 + 7 = 10 bytes lose 20 and 21. The single block of 11, 10 to 20, keeps
    // 13 to 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioFilterStream stream;
        stream.InitBuffer(8);
        Bytes out;
        // Flushing these first moves the ring's position without leaving data behind: after six
        // bytes only two places remain before the end, so the next five have to wrap.
        for (const Bytes& bytes : c.before) {
            stream.Write(bytes);
            ASSERT_TRUE(stream.Flush(out));
        }
        for (const Bytes& bytes : c.writes) stream.Write(bytes);
        // A marker no case writes, which shows whether a failed flush touched the output.
        const Bytes kept = {99};
        out = kept;
        EXPECT_EQ(stream.Flush(out), c.flushed.has_value());
        EXPECT_EQ(out, c.flushed.value_or(kept)) << "a failed flush leaves the array";
        EXPECT_FALSE(stream.Flush(out)) << "a second flush has nothing";
    }

    // This stream gets no InitBuffer call: its first block sets the ring's length, ten times 300
    // bytes here.
    AudioFilterStream fresh;
    Bytes out;
    EXPECT_FALSE(fresh.Flush(out)) << "no ring before the first block";
    const Bytes block(300, 7);
    fresh.OnAudioDataRead(block.data(), static_cast<std::uint32_t>(block.size()));
    EXPECT_EQ(fresh.Buffer().Length(), 3000) << "ten blocks";
    // A null block must add nothing, although it claims 20 bytes; the flush below returns the
    // first block alone.
    fresh.OnAudioDataRead(nullptr, 20);
    ASSERT_TRUE(fresh.Flush(out));
    EXPECT_EQ(out, block);
    AudioFilterStream large;
    // Ten blocks of 5000 bytes would make 50,000, so this one shows the upper limit on the ring's
    // length.
    const Bytes longBlock(5000, 3);
    large.OnAudioDataRead(longBlock.data(), static_cast<std::uint32_t>(longBlock.size()));
    EXPECT_EQ(large.Buffer().Length(), AudioFilterStream::MaxBufferSize);
}

// Runs on a bare engine host, without the simulated glasses the capture tests need.
class AudioRecordToolTest : public ::testing::Test {
protected:
    engine::Host m_Host;
};

TEST_F(AudioRecordToolTest, SamplesBecomeClampedLittleEndianPcmOfTheFirstChannel) {
    struct Case {
        float sample;
        std::int16_t pcm;
    };
    // The expected values fit a scale of 32767 cut off toward zero: 0.5 gives 16383.5 and so
    // 16383, and -0.5 gives -16383. Only input beyond -1 reaches -32768; -1.0 itself stays at
    // -32767.
    const Case cases[] = {{0.5f, 16383}, {-0.5f, -16383}, {1.0f, 32767}, {1.2f, 32767}, {-1.2f, -32768},
                          {-1.0f, -32767}, {0.0f, 0},   {1e-5f, 0}};
    for (const Case& c : cases) EXPECT_EQ(AudioRecordTool::ToPcm16(c.sample), c.pcm) << c.sample;

    auto tool = engine::SceneObject::Create("Listener")->AddComponent<AudioRecordTool>();
    EXPECT_EQ(tool->SampleRate(), 48000);
    EXPECT_FALSE(tool->IsRecording());
    tool->InitBuffer(64);
    // Interleaved left and right: the left samples are 0.5, 1.2 and -0.25. The last becomes -8191,
    // which is 0xE001 and is stored low byte first as 01 E0.
    const std::vector<float> stereo = {0.5f, -1.0f, 1.2f, 1.0f, -0.25f, 0.9f};
    tool->ConvertToSinChaAndWrite(stereo, 2);
    Bytes out;
    ASSERT_TRUE(tool->Flush(out));
    EXPECT_EQ(out, (Bytes{0xFF, 0x3F, 0xFF, 0x7F, 0x01, 0xE0})) << "16383, 32767, -8191: the left channel only";
    // Without a channel count every sample is kept: -1.2 is clamped to -32768, or 0x8000, stored
    // as 00 80.
    tool->ConvertAndWrite(std::vector<float>{0.5f, -1.2f});
    ASSERT_TRUE(tool->Flush(out));
    EXPECT_EQ(out, (Bytes{0xFF, 0x3F, 0x00, 0x80}));
    // After a flush the read index has caught up with the write index, which means an empty ring.
    EXPECT_EQ(tool->RIndex(), tool->WIndex());

    // The engine's mix reaches a new tool's ring only while recording: one 16-bit sample a stereo
    // frame.
    auto heard = engine::SceneObject::Create("Listener")->AddComponent<AudioRecordTool>();
    auto& audio = *engine::audio_detail::AudioSystem::Current();
    ASSERT_TRUE(audio.WaitForMix(2, 10.0));
    EXPECT_FALSE(heard->Flush(out)) << "not recording";
    heard->StartRecord();
    EXPECT_TRUE(heard->IsRecording());
    ASSERT_TRUE(audio.WaitForMix(3, 10.0));
    ASSERT_TRUE(heard->Flush(out));
    // An odd size would mean that a 16-bit sample had been cut in two.
    EXPECT_EQ(out.size() % 2, 0u);
    EXPECT_GE(out.size(), 2u * 1024) << "at least two blocks of the device's 1024 frames";
    heard->StopRecord();
    ASSERT_TRUE(audio.WaitForMix(2, 10.0));
    // The result is not checked, because sound recorded before the stop may still be in the ring.
    // Only the flush after two further mixes shows that nothing more arrives.
    heard->Flush(out);
    ASSERT_TRUE(audio.WaitForMix(2, 10.0));
    EXPECT_FALSE(heard->Flush(out)) << "stopped";
}

class AudioCaptureTest : public CaptureFixture {
protected:
    // Grants both permissions and waits for the mode to start. Returns null when no answer came or
    // the start failed, so callers assert on the pointer first.
    std::shared_ptr<ZVAudioCapture> InAudioMode() {
        m_Phone->Control().SetPermissionAnswers(true, true);
        auto capture = ZVAudioCapture::Create();
        std::optional<AudioCaptureResult> started;
        capture->StartAudioModeAsync(Small(BlendMode::VirtualOnly, AudioState::MicAudio),
                                     [&](AudioCaptureResult result) { started = result; });
        if (!RunUntil([&] { return started.has_value(); }) || !started->success()) return nullptr;
        return capture;
    }
    // An empty result means that no answer came in time; a start that failed still returns a
    // filled one, so success has to be checked separately.
    std::optional<AudioCaptureResult> Record(ZVAudioCapture& capture) {
        std::optional<AudioCaptureResult> answer;
        capture.StartRecordingAsync((m_Folder.path / "sound.mp4").string(), [&](AudioCaptureResult result) { answer = result; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }
    // Matches whole names and counts from the last ClearCalls, which the fixture's SetUp also
    // makes.
    static int CountCalls(const std::string& name) {
        int count = 0;
        for (const std::string& call : EncoderCalls()) count += call == name;
        return count;
    }
};

TEST_F(AudioCaptureTest, TheCallerGetsEveryBlockAsSixteenKilohertzMonoPcmByEventAndFlush) {
    auto capture = InAudioMode();
    ASSERT_TRUE(capture);
    std::vector<std::uint8_t> fromFlush;
    int samples = 0;
    EXPECT_FALSE(capture->FlushAudioData(fromFlush, samples)) << "nothing recorded yet";

    // Guards fromEvent and sizes, which the event handler fills while the test waits for them.
    std::mutex lock;
    std::condition_variable arrived;
    Bytes fromEvent;
    std::vector<std::uint32_t> sizes;
    capture->OnAudioData += ZVEvent<void*, std::uint32_t>::Handler([&](void* data, std::uint32_t size) {
        std::lock_guard guard(lock);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // The bytes are copied during the call, so the test does not depend on how long the
        // event's buffer lives.
        fromEvent.insert(fromEvent.end(), bytes, bytes + size);
        sizes.push_back(size);
        arrived.notify_all();
    });
    std::optional<AudioCaptureResult> answer;
    capture->StartRecordingAsync((m_Folder.path / "sound.mp4").string(), [&](AudioCaptureResult result) { answer = result; });
    EXPECT_FALSE(answer) << "the start is answered once the render thread has started the recorder";
    RunUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer && answer->success());
    EXPECT_TRUE(capture->IsRecording());
    {
        // The inner scope gives up the lock before the stop, so that a handler still to run can
        // take it.
        std::unique_lock guard(lock);
        ASSERT_TRUE(arrived.wait_for(guard, std::chrono::seconds(20), [&] { return sizes.size() >= 3; }));
    }
    std::optional<AudioCaptureResult> stopped;
    capture->StopRecordingAsync([&](AudioCaptureResult result) { stopped = result; });
    ASSERT_TRUE(stopped && stopped->success());
    // Flushed after the stop, which must leave the recorded bytes readable.
    ASSERT_TRUE(capture->FlushAudioData(fromFlush, samples));
    std::lock_guard guard(lock);
    // 16,000 samples a second for 0.02 s are 320 samples, at two bytes each 640 bytes.
    EXPECT_EQ(sizes.front(), 640u) << "20 ms of 16-bit samples at 16 kHz";
    // The ring holds ten blocks: a slow flush gets the newest of what the event saw, in order.
    ASSERT_EQ(fromFlush.size(), std::min<std::size_t>(fromEvent.size(), 6400));
    // Compared with the end of what the event delivered: after three blocks both hold 1920 bytes,
    // while after twelve the flush has only the last 6400 of 7680.
    EXPECT_TRUE(std::equal(fromFlush.begin(), fromFlush.end(), fromEvent.end() - static_cast<std::ptrdiff_t>(fromFlush.size())));
    EXPECT_EQ(samples, static_cast<int>(fromFlush.size()) / 2);
    EXPECT_FALSE(capture->FlushAudioData(fromFlush, samples));
    bool sound = false;
    // Reads the array after the failed flush above, so it also relies on that flush leaving the
    // contents alone.
    for (std::uint8_t b : fromFlush) sound = sound || b != 0;
    EXPECT_TRUE(sound) << "the microphone's sound";
    capture->StopAudioModeAsync({});
    capture->Dispose();
}

// The two captures share one native recorder: the second start must not start it again, and the
// first stop must not end it for the other.
TEST_F(AudioCaptureTest, TwoCapturesStartTheRecorderOnceAndItStopsWithTheLast) {
    auto first = InAudioMode();
    auto second = InAudioMode();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Record(*first) && Record(*second));
    EXPECT_EQ(CountCalls("HWEncoderStartOnlyAudioRecorder"), 1);
    EXPECT_TRUE(NativeEncoder::GetInstance().audioEncoderWorking());
    first->StopRecordingAsync({});
    EXPECT_EQ(CountCalls("HWEncoderStopOnlyAudioRecorder"), 0) << "the second still records";
    EXPECT_TRUE(NativeEncoder::GetInstance().audioEncoderWorking());
    second->StopRecordingAsync({});
    EXPECT_EQ(CountCalls("HWEncoderStopOnlyAudioRecorder"), 1);
    EXPECT_FALSE(NativeEncoder::GetInstance().audioEncoderWorking());
    std::optional<AudioCaptureResult> again;
    // By now the recording has ended, so this stop must be answered with an error instead of
    // reaching the recorder again.
    second->StopRecordingAsync([&](AudioCaptureResult result) { again = result; });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->resultType, CaptureResultType::UnknownError) << "not recording";
    first->Dispose();
    second->Dispose();
    // Both captures are still held here, so it is Dispose and not their destruction that frees the
    // native encoder.
    EXPECT_FALSE(NativeEncoder::HasInstance()) << "the last encoder let the native encoder go";
}

TEST_F(AudioCaptureTest, ARecorderThatFailsToStartIsReportedAsUnknownError) {
    // The failure stays in force until ClearFailures, after which the same capture must be able to
    // record.
    vendor::media_codec::FailCall("HWEncoderStartOnlyAudioRecorder", MEDIA_CODEC_FAILURE);
    auto capture = InAudioMode();
    ASSERT_TRUE(capture);
    auto answer = Record(*capture);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->resultType, CaptureResultType::UnknownError);
    EXPECT_FALSE(capture->IsRecording());
    EXPECT_EQ(Logs.CountContaining(engine::LogType::Error, "the recorder did not start"), 1);
    vendor::media_codec::ClearFailures();
    answer = Record(*capture);
    ASSERT_TRUE(answer && answer->success()) << "a later start works";
    capture->StopRecordingAsync({});

    // A stop before the render thread came to the start withdraws it.
    vendor::media_codec::ClearCalls();
    // The earlier answer is cleared, or the wait below would end at once on the old result.
    answer.reset();
    capture->StartRecordingAsync((m_Folder.path / "sound.mp4").string(), [&](AudioCaptureResult result) { answer = result; });
    // No frame runs between start and stop, and the start's own callback must still be answered,
    // with UnknownError.
    capture->StopRecordingAsync({});
    RunUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->resultType, CaptureResultType::UnknownError);
    // Two more frames give a start that was wrongly left queued the chance to show up in the call
    // log.
    Host.RunFrames(2);
    EXPECT_EQ(CountCalls("HWEncoderStartOnlyAudioRecorder"), 0);
    EXPECT_FALSE(NativeEncoder::GetInstance().audioEncoderWorking());
    capture->Dispose();
}

TEST_F(AudioCaptureTest, AudioModeAsksForTheSoundsPermissionsUnderItsOwnTag) {
    struct Case {
        AudioState audio;
        bool grantAudio, grantScreen;
        const char* log;  // the error line, or none when the mode starts
    };
    const Case cases[] = {
        {AudioState::MicAudio, false, true, "[AudioCapture] Record audio need the permission of 'android.permission.RECORD_AUDIO'."},
        {AudioState::ApplicationAudio, true, false, "[AudioCapture] Screen capture is denied by user."},
        {AudioState::ApplicationAndMicAudio, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.audio));
        // Each case begins with the permission manager reset and its own answers, so a grant from
        // one case does not carry over to the next.
        ZVAndroidPermissionsManager::Reset();
        m_Phone->Control().SetPermissionAnswers(c.grantAudio, c.grantScreen);
        Logs.Clear();
        auto capture = ZVAudioCapture::Create();
        std::optional<AudioCaptureResult> started;
        capture->StartAudioModeAsync(Small(BlendMode::VirtualOnly, c.audio), [&](AudioCaptureResult r) { started = r; });
        ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
        EXPECT_EQ(started->success(), c.log == nullptr);
        EXPECT_EQ(capture->Encoder() != nullptr, c.log == nullptr) << "a refused mode has no encoder";
        // Where the mode should start there is no message to look for, so the bare tag is searched
        // and must appear in no error at all.
        EXPECT_EQ(Logs.CountContaining(engine::LogType::Error, c.log ? c.log : "[AudioCapture]"), c.log ? 1 : 0);
        capture->Dispose();
    }
}

}  // namespace
}  // namespace dirudu::testing
