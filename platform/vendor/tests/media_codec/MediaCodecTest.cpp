/*
 * Runs the media codec's calls end to end with a headless renderer and checks what comes out: an
 * MP4 read back through libavformat, an RTP stream caught on loopback and decoded, and audio
 * blocks handed to a callback. The fixture renders coloured frames with a camera and passes their
 * texture to the encoder under test. The encoder is stopped before its output is read, because the
 * file has its final name only then and the sockets are read without waiting. The audio tests
 * share one global record, guarded by its mutex, which keeps its contents from one test to the
 * next.
 */
#include "vendor/media_codec/MediaCodec.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tests/support/TempFolder.h"
#include "vendor/media_codec/MediaCodecControl.h"

namespace vendor::media_codec {
namespace {

using namespace engine;

// What the tests compare of one stream; fields that do not apply to its type, such as the width of
// a sound track, stay 0.
struct Track {
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0, height = 0, sampleRate = 0;
    int packets = 0;
};

// The streams of a media file as libavformat reads them; empty when it cannot open it.
std::vector<Track> ReadTracks(const std::filesystem::path& file) {
    // A failed open leaves this null, so the early return has nothing to close.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return {};
    avformat_find_stream_info(format, nullptr);
    std::vector<Track> tracks(format->nb_streams);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* p = format->streams[i]->codecpar;
        tracks[i] = {p->codec_type, p->codec_id, p->width, p->height, p->sample_rate, 0};
    }
    // Packets are counted by reading the whole file. One packet object serves all reads and is
    // unreferenced after each, or its data would leak.
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        ++tracks[static_cast<std::size_t>(packet->stream_index)].packets;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return tracks;
}

class MediaCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Configure({RendererType::Headless, 64, 64}));
        // The call log and the injected failures outlive a single test, so both start empty here;
        // one test relies on positions in the log.
        ClearCalls();
        ClearFailures();
        Ref<SceneObject> object = SceneObject::Create("Camera");
        m_Camera = object->AddComponent<Camera>();
        m_Camera->SetClearFlags(CameraClearFlags::SolidColor);
        m_Target = Object::New<RenderTexture>(96, 64, 24);
        m_Camera->SetTargetTexture(m_Target);
        m_Camera->SetEnabled(false);
    }
    void TearDown() override { ClearFailures(); }

    // Creates and configures an encoder. The checks are EXPECT because ASSERT needs a function
    // returning void, so after a failure the test goes on with whatever handle it got.
    std::uint64_t Encoder(const std::string& json) {
        std::uint64_t handle = 0;
        EXPECT_EQ(HWEncoderCreate(&handle), MEDIA_CODEC_SUCCESS);
        EXPECT_EQ(HWEncoderSetConfigration(handle, json.c_str()), MEDIA_CODEC_SUCCESS);
        return handle;
    }
    // Frames of a changing colour, 1/30 s apart, each rendered and handed over in its own frame.
    void Feed(std::uint64_t handle, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Red flips between 0.1 and 1 while green climbs from 0, so neighbouring frames
            // differ: of 30 frames, frame 15 has red 1 and green 0.5.
            m_Camera->SetBackgroundColor(Color(i % 2 ? 1.0f : 0.1f, static_cast<float>(i) / frames, 0.5f, 1.0f));
            m_Camera->Render();
            // Timestamps are nanoseconds that start at one second: frame 2 is stamped 1066666666.
            EXPECT_EQ(HWEncoderUpdateSurface(handle, m_Target->GetNativeTexturePtr(), 1000000000ull + i * 33333333ull),
                      MEDIA_CODEC_SUCCESS);
            m_Host.RunFrames(1);
        }
    }

    // Members are destroyed in reverse order, so the host outlives the camera, the target and the
    // folder.
    Host m_Host;
    engine::testing::TempFolder m_Folder;
    Ref<Camera> m_Camera;
    Ref<RenderTexture> m_Target;
};

TEST_F(MediaCodecTest, AnEncoderWritesTheRenderedFramesAndTheMicrophoneToAnMp4File) {
    const auto file = m_Folder.path / "clip.mp4";
    const std::uint64_t handle = Encoder(R"({"width":96,"height":64,"bitRate":1000000,"fps":30,"codecType":0,"outPutPath":")" +
                                         file.string() + R"(","addMicphoneAudio":true,"addInternalAudio":false,"audioSampleRate":16000,"audioBitRate":64000})");
    ASSERT_EQ(HWEncoderStart(handle), MEDIA_CODEC_SUCCESS);
    Feed(handle, 30);
    EXPECT_FALSE(std::filesystem::exists(file)) << "unfinished recordings keep another name";
    ASSERT_EQ(HWEncoderStop(handle), MEDIA_CODEC_SUCCESS);

    ASSERT_TRUE(std::filesystem::exists(file)) << "finished before Stop returns";
    const std::vector<Track> tracks = ReadTracks(file);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].codec, AV_CODEC_ID_H264);
    EXPECT_EQ(tracks[0].width, 96);
    EXPECT_EQ(tracks[0].height, 64);
    EXPECT_EQ(tracks[0].packets, 30);
    EXPECT_EQ(tracks[1].codec, AV_CODEC_ID_AAC);
    EXPECT_EQ(tracks[1].sampleRate, 16000);
    // AAC usually packs 1024 samples in a packet, 64 ms at 16 kHz, so one second gives about 15;
    // the bound of 10 leaves room for timing.
    EXPECT_GE(tracks[1].packets, 10) << "about a second of sound";
    EncoderCounts counts;
    ASSERT_TRUE(Counts(handle, counts));
    EXPECT_EQ(counts.framesDropped, 0);
    EXPECT_EQ(HWEncoderDestroy(handle), MEDIA_CODEC_SUCCESS);
    EXPECT_EQ(HWEncoderStop(handle), MEDIA_CODEC_INVALID_ARGUMENT) << "the handle is gone";
}

// A UDP receiver on loopback that puts the RTP payloads of H.264 back into an Annex B stream.
class RtpReceiver {
public:
    // port 0: any free port.
    explicit RtpReceiver(int port = 0) {
        m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // Nothing is read until the encoder has stopped, so the socket's buffer has to hold the
        // whole stream. 8 MiB is asked for; the system may grant less.
        int size = 8 << 20;
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        // Fails when another socket holds the requested port, which callers learn from bound().
        m_Bound = bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // With port 0 the system picks the port, and getsockname tells which.
        socklen_t length = sizeof address;
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    ~RtpReceiver() { close(m_Socket); }
    int port() const { return m_Port; }
    bool bound() const { return m_Bound; }
    // Reads and discards what is queued and returns the number of datagrams. Counting ends at an
    // empty queue or at a datagram of 12 bytes or fewer, the length of a bare RTP header.
    int Datagrams() {
        std::uint8_t datagram[65536];
        int count = 0;
        while (Receive(datagram, sizeof datagram) > 12) ++count;
        return count;
    }
    // The ports the datagrams read so far came from.
    const std::set<int>& Senders() const { return m_Senders; }

    // Empties the socket's queue and writes each NAL unit behind a 00 00 00 01 start code.
    // Sequence numbers are not looked at, so the order is that of arrival.
    std::vector<std::uint8_t> AnnexB() {
        std::vector<std::uint8_t> out;
        std::uint8_t datagram[65536];
        static constexpr std::uint8_t kStart[] = {0, 0, 0, 1};
        for (;;) {
            const ssize_t n = Receive(datagram, sizeof datagram);
            if (n <= 12) break;
            // The payload follows the 12-byte RTP header and 4 bytes for each contributing source,
            // counted in the low 4 bits of the first byte: 0x80 gives offset 12, 0x82 gives 20.
            const std::uint8_t* p = datagram + 12 + 4 * (datagram[0] & 0x0f);
            const std::uint8_t* end = datagram + n;
            if (p >= end) continue;
            // The low 5 bits are the NAL unit type; 1 to 23 mean that the payload is one whole
            // unit.
            const int type = p[0] & 0x1f;
            if (type >= 1 && type <= 23) {
                out.insert(out.end(), kStart, kStart + 4);
                out.insert(out.end(), p, end);
            } else if (type == 24) {
                // Type 24 packs several units, each after a 16-bit big-endian size: bytes 01 04
                // announce 260 bytes. A size that runs past the datagram ends the loop.
                for (p += 1; p + 2 < end;) {
                    const int size = (p[0] << 8) | p[1];
                    p += 2;
                    if (p + size > end) break;
                    out.insert(out.end(), kStart, kStart + 4);
                    out.insert(out.end(), p, p + size);
                    p += size;
                }
            } else if (type == 28 && p + 2 <= end) {
                // Type 28 carries a fragment of a unit. The first fragment has the top bit of its
                // second byte set, and the unit's header is rebuilt from the first byte's top 3
                // bits and the second byte's low 5: 7c 85 gives 60 | 05 = 65. Later fragments only
                // append their data.
                if (p[1] & 0x80) {
                    out.insert(out.end(), kStart, kStart + 4);
                    out.push_back(static_cast<std::uint8_t>((p[0] & 0xe0) | (p[1] & 0x1f)));
                }
                out.insert(out.end(), p + 2, end);
            }
        }
        return out;
    }

private:
    // Does not wait: an empty queue gives -1, which ends the callers' loops. The sender's port is
    // noted here, so Senders() is complete only after the queue has been read.
    ssize_t Receive(std::uint8_t* datagram, std::size_t size) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(m_Socket, datagram, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
        if (n > 0) m_Senders.insert(ntohs(from.sin_port));
        return n;
    }

    int m_Socket = -1;
    int m_Port = 0;
    bool m_Bound = false;
    std::set<int> m_Senders;
};

// The pictures an H.264 Annex B stream decodes to, with their size.
int DecodedPictures(const std::vector<std::uint8_t>& stream, int& width, int& height) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int pictures = 0;
    // One packet can release no picture or several, so the decoder is read until it has none left.
    // Width and height end as those of the last picture and stay untouched when none decodes.
    auto drain = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            ++pictures;
            width = frame->width;
            height = frame->height;
        }
    };
    const std::uint8_t* data = stream.data();
    int left = static_cast<int>(stream.size());
    while (left > 0) {
        // The parser cuts the byte stream into pictures. packet->size stays 0 until one is
        // complete, so the position advances by the bytes used whether or not there is something
        // to send.
        const int used = av_parser_parse2(parser, context, &packet->data, &packet->size, data, left, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (used < 0) break;
        data += used;
        left -= used;
        if (packet->size > 0 && avcodec_send_packet(context, packet) == 0) drain();
    }
    // A null packet tells the decoder that the input has ended, so it gives out the pictures it
    // still holds.
    avcodec_send_packet(context, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    av_parser_close(parser);
    avcodec_free_context(&context);
    return pictures;
}

TEST_F(MediaCodecTest, AnRtpStreamToLoopbackDecodesToThePicturesWithTheSoundTwoPortsAbove) {
    // A port whose neighbours one and two above are free too, held here.
    std::unique_ptr<RtpReceiver> video, control, audio;
    for (int attempt = 0; attempt < 20 && !(audio && audio->bound() && control->bound()); ++attempt) {
        // The new video receiver is bound before the old one is released, so a retry gets another
        // port. If video gets 40000, control needs 40001 and audio 40002.
        video = std::make_unique<RtpReceiver>();
        control = std::make_unique<RtpReceiver>(video->port() + 1);
        audio = std::make_unique<RtpReceiver>(video->port() + 2);
    }
    ASSERT_TRUE(audio && audio->bound() && control->bound());
    const std::uint64_t handle =
        Encoder(R"({"width":96,"height":64,"bitRate":500000,"fps":30,"codecType":2,"outPutPath":"rtp://127.0.0.1:)" +
                std::to_string(video->port()) + R"(","addMicphoneAudio":true,"addInternalAudio":false})");
    ASSERT_EQ(HWEncoderStart(handle), MEDIA_CODEC_SUCCESS);
    Feed(handle, 10);
    // Has to come before the reads below, which do not wait for datagrams.
    ASSERT_EQ(HWEncoderStop(handle), MEDIA_CODEC_SUCCESS);
    int width = 0, height = 0;
    // Ten pictures are fed, but the parser hands one out when it sees the next begin, so the last
    // can remain inside it.
    EXPECT_GE(DecodedPictures(video->AnnexB(), width, height), 9) << "parameter sets travel in the stream";
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 64);
    EXPECT_GE(audio->Datagrams(), 3) << "a third of a second of AAC";
    // All from one port the sender owns: a sender that needs its port's neighbour for RTCP fails
    // to start whenever another program holds that one.
    EXPECT_GE(control->Datagrams(), 1) << "the sender's report goes to the port above";
    // Without this check the two comparisons below could pass on empty sets.
    ASSERT_EQ(video->Senders().size(), 1u);
    EXPECT_EQ(control->Senders(), video->Senders());
    EXPECT_EQ(audio->Senders(), video->Senders());
    HWEncoderDestroy(handle);
}

TEST_F(MediaCodecTest, ConfigurationsThatCannotRecordAreRefused) {
    // The entries cover text that is not a JSON object, a missing or out-of-range size, an unknown
    // codec type, values of the wrong type, a zero frame rate and a size with only one side 0.
    const std::vector<std::string> refused = {
        "", "not json", "[1,2]", R"({"height":64})", R"({"width":-4,"height":64})", R"({"width":96,"height":99999})",
        R"({"width":96,"height":64,"codecType":7})", R"({"width":96,"height":64,"outPutPath":5})",
        R"({"width":96,"height":64,"addMicphoneAudio":"yes"})", R"({"width":96,"height":64,"fps":0})",
        R"({"width":96,"height":0})", R"({"width":1,"height":64})",
    };
    std::uint64_t handle = 0;
    ASSERT_EQ(HWEncoderCreate(&handle), MEDIA_CODEC_SUCCESS);
    for (const std::string& json : refused)
        EXPECT_EQ(HWEncoderSetConfigration(handle, json.c_str()), MEDIA_CODEC_INVALID_ARGUMENT) << json;
    EXPECT_EQ(HWEncoderSetConfigration(handle, nullptr), MEDIA_CODEC_INVALID_ARGUMENT);
    EXPECT_EQ(HWEncoderStart(handle), MEDIA_CODEC_FAILURE) << "nothing configured";
    // The path is not tried while configuring; an output that cannot be opened shows only at the
    // start.
    EXPECT_EQ(HWEncoderSetConfigration(handle, R"({"width":96,"height":64,"codecType":0,"outPutPath":"/nonexistent/dir/a.mp4"})"),
              MEDIA_CODEC_SUCCESS);
    EXPECT_EQ(HWEncoderStart(handle), MEDIA_CODEC_FAILURE) << "an output that cannot be opened";
    EXPECT_EQ(HWEncoderAdjustVolume(handle, 2, 1.0f), MEDIA_CODEC_INVALID_ARGUMENT);
    EXPECT_EQ(HWEncoderNotifyAudioData(handle, nullptr, 4, 2, 1, 16000, 3), MEDIA_CODEC_INVALID_ARGUMENT);
    EXPECT_EQ(HWEncoderUpdateSurface(handle, 12345, 1), MEDIA_CODEC_FAILURE) << "not recording";
    EXPECT_EQ(HWEncoderCreate(nullptr), MEDIA_CODEC_INVALID_ARGUMENT);
    HWEncoderDestroy(handle);
}

TEST_F(MediaCodecTest, CodecTypesMapToTheirOutputsAndInjectedFailuresAnswerInstead) {
    const std::vector<std::pair<int, std::string>> outputs = {{0, "mp4"}, {1, "flv"}, {2, "rtp"}, {3, ""}, {-1, ""}};
    for (const auto& [type, name] : outputs) EXPECT_EQ(OutputFormatName(type), name) << type;

    const auto file = m_Folder.path / "never.mp4";
    const std::uint64_t handle = Encoder(R"({"width":96,"height":64,"codecType":0,"outPutPath":")" + file.string() + R"("})");
    // The injected result replaces the call's work: no recording starts, so the next surface is
    // refused and no file appears, neither the final one nor the .part.
    FailCall("HWEncoderStart", MEDIA_CODEC_UNSUPPORTED);
    EXPECT_EQ(HWEncoderStart(handle), MEDIA_CODEC_UNSUPPORTED);
    EXPECT_EQ(HWEncoderUpdateSurface(handle, m_Target->GetNativeTexturePtr(), 1), MEDIA_CODEC_FAILURE) << "nothing started";
    // Stopping an encoder that did not start succeeds, unlike stopping a destroyed one.
    EXPECT_EQ(HWEncoderStop(handle), MEDIA_CODEC_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    const std::vector<Call> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    // Index 2, because Create and SetConfigration were logged first after SetUp cleared the log.
    // The refused start is logged too, with its injected result.
    EXPECT_EQ(calls[2].name, "HWEncoderStart");
    EXPECT_EQ(calls[2].result, MEDIA_CODEC_UNSUPPORTED);
    HWEncoderDestroy(handle);
}

// What the audio callback has received so far. Callbacks write it while a test waits on it, so
// sizes and loudest are touched only under the mutex.
struct Heard {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::uint32_t> sizes;
    int loudest = 0;
};
// Global because OnAudio receives only the samples and their size, with no pointer to a test's own
// data.
Heard s_Heard;

void OnAudio(void* data, std::uint32_t size) {
    std::lock_guard lock(s_Heard.mutex);
    s_Heard.sizes.push_back(size);
    const auto* samples = static_cast<const std::int16_t*>(data);
    // size is in bytes, two for each sample. Widening to int first lets the absolute value of
    // -32768 be 32768, which 16 signed bits cannot hold.
    for (std::uint32_t i = 0; i < size / 2; ++i) s_Heard.loudest = std::max(s_Heard.loudest, std::abs(int(samples[i])));
    s_Heard.changed.notify_all();
}

TEST_F(MediaCodecTest, TheAudioOnlyRecorderCallsBackWithTwentyMillisecondBlocksUntilStopped) {
    std::uint64_t handle = 0;
    ASSERT_EQ(HWEncoderCreate(&handle), MEDIA_CODEC_SUCCESS);
    ASSERT_EQ(HWEncoderStartOnlyAudioRecorder(handle, &OnAudio), MEDIA_CODEC_SUCCESS);
    EXPECT_EQ(HWEncoderStartOnlyAudioRecorder(handle, &OnAudio), MEDIA_CODEC_FAILURE) << "one recorder at a time";
    {
        // Waiting releases the mutex so that OnAudio can add blocks. The inner scope frees it
        // again before the stop, so a callback still in progress can finish. Ten blocks are 200 ms
        // of sound, well inside the limit.
        std::unique_lock lock(s_Heard.mutex);
        ASSERT_TRUE(s_Heard.changed.wait_for(lock, std::chrono::seconds(10), [] { return s_Heard.sizes.size() >= 10; }));
    }
    ASSERT_EQ(HWEncoderStopOnlyAudioRecorder(handle), MEDIA_CODEC_SUCCESS);
    std::lock_guard lock(s_Heard.mutex);
    for (std::uint32_t size : s_Heard.sizes) EXPECT_EQ(size, 640u) << "320 signed 16-bit samples: 20 ms at 16 kHz";
    EXPECT_GT(s_Heard.loudest, 1000) << "the microphone is heard";
    const std::size_t heard = s_Heard.sizes.size();
    HWEncoderDestroy(handle);
    EXPECT_EQ(s_Heard.sizes.size(), heard) << "nothing after the stop";
}

// The audio encoder configures the recorder without a picture size: the configuration is taken and
// is what the audio-only recorder records, while a video recording cannot start on it.
TEST_F(MediaCodecTest, AConfigurationWithoutAPictureSizeSetsTheAudioOnlyRecorderButStartsNoVideo) {
    std::uint64_t handle = 0;
    ASSERT_EQ(HWEncoderCreate(&handle), MEDIA_CODEC_SUCCESS);
    // Width and height are both 0 here, which is accepted; a size with a single 0 is refused.
    ASSERT_EQ(HWEncoderSetConfigration(handle, R"({"width":0,"height":0,"bitRate":10240000,"fps":30,"codecType":0,"outPutPath":"",)"
                                                R"("addMicphoneAudio":false,"addInternalAudio":false,"audioSampleRate":16000})"),
              MEDIA_CODEC_SUCCESS);
    EXPECT_EQ(HWEncoderStart(handle), MEDIA_CODEC_FAILURE) << "no picture to encode";
    {
        // The record may still hold the earlier audio test's blocks, which would satisfy the wait
        // at once and spoil the silence check.
        std::lock_guard lock(s_Heard.mutex);
        s_Heard.sizes.clear();
        s_Heard.loudest = 0;
    }
    ASSERT_EQ(HWEncoderStartOnlyAudioRecorder(handle, &OnAudio), MEDIA_CODEC_SUCCESS);
    {
        std::unique_lock lock(s_Heard.mutex);
        // Silence still arrives as blocks; waiting for ten of them makes a loudest of 0 mean quiet
        // sound, not missing sound.
        ASSERT_TRUE(s_Heard.changed.wait_for(lock, std::chrono::minutes(2), [] { return s_Heard.sizes.size() >= 10; }));
    }
    ASSERT_EQ(HWEncoderStopOnlyAudioRecorder(handle), MEDIA_CODEC_SUCCESS);
    std::lock_guard lock(s_Heard.mutex);
    EXPECT_EQ(s_Heard.loudest, 0) << "the configuration leaves the microphone out";
    HWEncoderDestroy(handle);
}

}  // namespace
}  // namespace vendor::media_codec
