#include "app/dirudu-stream-viewer/StreamViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "engine/tests/support/TempFolder.h"
#include "vendor/media_codec/MediaOutput.h"

namespace dirudu {
namespace {

using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;

// Polls until done holds; the limit only keeps a hang from holding the suite.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::minutes(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

StreamViewerOptions LoopbackOptions() {
    StreamViewerOptions options;
    options.host = "127.0.0.1";
    options.discoveryPort = 0;
    options.sessionPort = 0;
    options.rtpPort = 0;
    options.receiveVideo = false;
    return options;
}

// A phone's side of the session, written by hand: frames out, frames back.
class RawPhone {
public:
    explicit RawPhone(int port, int receiveBuffer = 0) : m_Socket(m_Io) {
        m_Socket.open(tcp::v4());
        if (receiveBuffer > 0) m_Socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        m_Socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    }

    // A frame: its length (header included) and type, little-endian, then the payload.
    static Bytes Frame(std::uint16_t type, const Bytes& payload) {
        const std::size_t length = payload.size() + 4;
        Bytes frame{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(type), 0};
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    }
    void Send(std::uint16_t type, const Bytes& payload = {}) { asio::write(m_Socket, asio::buffer(Frame(type, payload))); }
    // The next frame's type and payload.
    std::pair<std::uint16_t, Bytes> Read() {
        std::array<std::uint8_t, 4> header{};
        asio::read(m_Socket, asio::buffer(header));
        Bytes payload((header[0] | (header[1] << 8)) - 4u);
        if (!payload.empty()) asio::read(m_Socket, asio::buffer(payload));
        return {static_cast<std::uint16_t>(header[2] | (header[3] << 8)), payload};
    }
    static nlohmann::json Json(const Bytes& bytes, std::size_t from = 0) {
        return nlohmann::json::parse(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end());
    }
    void SendRaw(const Bytes& bytes) { asio::write(m_Socket, asio::buffer(bytes)); }
    // As Send; false once the viewer has let the connection go.
    bool TrySend(std::uint16_t type, const Bytes& payload = {}) {
        asio::error_code error;
        asio::write(m_Socket, asio::buffer(Frame(type, payload)), error);
        return !error;
    }
    void Close() { m_Socket.close(); }

private:
    asio::io_context m_Io;
    tcp::socket m_Socket;
};

TEST(StreamViewerTest, TheSearchIsAnsweredWithTheSessionAddressAndOtherTextIsNot) {
    StreamViewer viewer(LoopbackOptions());
    ASSERT_TRUE(viewer.Start());
    asio::io_context io;
    udp::socket socket(io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    socket.non_blocking(true);
    const udp::endpoint target(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(viewer.DiscoveryPort()));
    // The viewer answers in the order the requests came: once a search sent after the request from
    // another socket is answered, the request's answer, if any, stands in its socket.
    udp::socket after(io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    after.non_blocking(true);
    auto answer = [&](const std::string& request) {
        socket.send_to(asio::buffer(request), target);
        after.send_to(asio::buffer(std::string("FIND-SERVER")), target);
        std::array<char, 256> buffer{};
        EXPECT_TRUE(WaitFor([&] {
            asio::error_code error;
            after.receive(asio::buffer(buffer), 0, error);
            return !error;
        })) << "the search after " << request << " is answered";
        asio::error_code error;
        const std::size_t n = socket.receive(asio::buffer(buffer), 0, error);
        return error ? std::string() : std::string(buffer.data(), n);
    };
    EXPECT_EQ(answer("FIND-SERVER"), "127.0.0.1:" + std::to_string(viewer.SessionPort()));
    for (const std::string request : {"FIND-SERVER\n", "find-server", "FIND"}) EXPECT_EQ(answer(request), "") << request;
}

TEST(StreamViewerTest, TheSessionAnswersEachRequestAndRecordsWhatCame) {
    StreamViewer viewer(LoopbackOptions());
    ASSERT_TRUE(viewer.Start());
    RawPhone phone(viewer.SessionPort());

    phone.Send(4);
    auto [type, payload] = phone.Read();
    EXPECT_EQ(type, 4);
    EXPECT_EQ(RawPhone::Json(payload), nlohmann::json({{"result", true}}));

    phone.Send(3);
    std::tie(type, payload) = phone.Read();
    EXPECT_EQ(type, 3);

    phone.Send(6);
    std::tie(type, payload) = phone.Read();
    EXPECT_EQ(type, 6);
    const nlohmann::json fov = RawPhone::Json(payload).at("fov");
    EXPECT_NEAR(fov.at("left").get<double>(), 939.51337 / 1402.0653, 1e-9);
    EXPECT_NEAR(fov.at("bottom").get<double>(), (1080.0 - 545.53577) / 1401.163, 1e-9);

    // The answer repeats the request's id, byte for byte.
    const Bytes id = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88};
    Bytes request = id;
    const std::string body = R"({"useAudio":false})";
    request.insert(request.end(), body.begin(), body.end());
    phone.Send(7, request);
    std::tie(type, payload) = phone.Read();
    EXPECT_EQ(type, 7);
    ASSERT_GE(payload.size(), 8u);
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 8), id);
    EXPECT_EQ(RawPhone::Json(payload, 8), nlohmann::json({{"success", true}}));

    phone.Send(5);
    std::tie(type, payload) = phone.Read();
    EXPECT_EQ(type, 5);
    EXPECT_EQ(RawPhone::Json(payload), nlohmann::json({{"Suc", true}}));
    phone.Close();

    ASSERT_TRUE(WaitFor([&] { return viewer.OpenConnections() == 0 && viewer.Received().size() == 6; }));
    EXPECT_EQ(viewer.Received(), (std::vector<std::string>{"EnterRoom", "HeartBeat", "UpdateCameraParam",
                                                           R"(MessageSynchronization {"useAudio":false})", "ExitRoom", "closed"}));
}

TEST(StreamViewerTest, APhoneThatNeverReadsIsLetGoAndOnlyItsFirstAndLatestLinesAreKept) {
    StreamViewer viewer(LoopbackOptions());
    ASSERT_TRUE(viewer.Start());
    RawPhone deaf(viewer.SessionPort(), 4096);
    // Camera parameters asked for again and again and requests of long texts; not one answer is read.
    const std::string text(2000, 'q');
    Bytes request(8, 0x01);
    request.insert(request.end(), text.begin(), text.end());
    std::size_t peak = 0;
    bool dropped = false;
    for (int i = 0; i < 200000 && !dropped; ++i) {
        dropped = !deaf.TrySend(i % 100 == 0 ? 7 : 6, i % 100 == 0 ? request : Bytes{});
        peak = std::max(peak, viewer.QueuedBytes());
    }
    EXPECT_TRUE(dropped) << "the phone was never let go";
    EXPECT_LE(peak, StreamViewer::kMaxQueuedBytes);
    ASSERT_TRUE(WaitFor([&] { return viewer.OpenConnections() == 0; }));
    EXPECT_EQ(viewer.QueuedBytes(), 0u);
    // The first lines and the latest, with what was left out between them named.
    const std::vector<std::string> lines = viewer.Received();
    ASSERT_EQ(lines.size(), StreamViewer::kKeptLines + 1);
    EXPECT_EQ(lines.front(), ("MessageSynchronization " + text).substr(0, StreamViewer::kMaxLineBytes));
    EXPECT_EQ(lines[1], "UpdateCameraParam");
    EXPECT_EQ(lines[StreamViewer::kKeptLines / 2].rfind("\u2026 ", 0), 0u);
    EXPECT_EQ(lines.back(), "closed");
    for (const std::string& line : lines) EXPECT_LE(line.size(), StreamViewer::kMaxLineBytes);
}

TEST(StreamViewerTest, AFrameShorterThanItsHeaderEndsThatConnectionOnly) {
    StreamViewer viewer(LoopbackOptions());
    ASSERT_TRUE(viewer.Start());
    RawPhone good(viewer.SessionPort());
    RawPhone bad(viewer.SessionPort());
    ASSERT_TRUE(WaitFor([&] { return viewer.OpenConnections() == 2; }));
    bad.SendRaw({0x02, 0x00, 0x03, 0x00});
    ASSERT_TRUE(WaitFor([&] { return viewer.OpenConnections() == 1; }));
    good.Send(3);
    EXPECT_EQ(good.Read().first, 3) << "the other phone is still served";
}

// Pictures of one colour, sent as the glasses' encoder sends them.
class RtpSender {
public:
    RtpSender(int port, int width, int height, int bitRate = 400000)
        : RtpSender("rtp://127.0.0.1:" + std::to_string(port), width, height, bitRate) {}
    RtpSender(const std::string& address, int width, int height, int bitRate, bool sound = false)
        : m_Width(width), m_Height(height) {
        vendor::media_codec::EncodeSettings settings;
        settings.width = width;
        settings.height = height;
        settings.fps = 30;
        settings.bitRate = bitRate;
        settings.codecType = 2;
        settings.outPutPath = address;
        settings.addInternalAudio = sound;
        m_Open = m_Output.Open(settings, m_Error);
    }
    bool Open() const { return m_Open; }
    const std::string& Error() const { return m_Error; }
    bool Send(std::array<std::uint8_t, 4> colour) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_Width) * m_Height * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(colour.begin(), colour.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i));
        return SendPicture(rgba);
    }
    bool SendPicture(const std::vector<std::uint8_t>& rgba) {
        return m_Output.WriteVideo(rgba.data(), m_Width, m_Height, m_Microseconds += 33333, m_Error);
    }
    // A tenth of a second of a 440 Hz tone.
    bool SendSound() {
        std::vector<float> tone(1600);
        for (float& sample : tone) sample = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265 * 440.0 * m_Samples++ / 16000.0));
        return m_Output.WriteAudio(tone.data(), static_cast<int>(tone.size()), m_Error);
    }
    void Finish() { m_Output.Finish(m_Error); }

private:
    vendor::media_codec::MediaOutput m_Output;
    int m_Width, m_Height;
    std::int64_t m_Microseconds = 0;
    std::int64_t m_Samples = 0;
    std::string m_Error;
    bool m_Open = false;
};

// A headless viewer on loopback recording into out, a picture every pngEvery frames.
StreamViewerOptions HeadlessOptions(const std::filesystem::path& out, int pngEvery = 1000) {
    StreamViewerOptions options = LoopbackOptions();
    options.receiveVideo = true;
    options.headless = true;
    options.outFolder = out.string();
    options.pngEvery = pngEvery;
    return options;
}

// The latest decoded frame has the size; its pixels, RGBA.
void ExpectLatestFrameOfSize(ViewerVideoReceiver& video, int width, int height, Bytes* pixels = nullptr) {
    Bytes rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(video.LatestFrame(rgba, w, h));
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    if (pixels) *pixels = std::move(rgba);
}

TEST(StreamViewerTest, HeadlessTheVideoIsDecodedAndWrittenAsPicturesAndAnMp4) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path out = folder.path / "stream-viewer-test";
    StreamViewer viewer(HeadlessOptions(out, 5));
    ASSERT_TRUE(viewer.Start());
    ASSERT_NE(viewer.Video(), nullptr);
    const int port = viewer.Video()->RtpPort();
    EXPECT_EQ(port % 2, 0) << "RTCP takes the port above";

    RtpSender sender(port, 160, 96);
    ASSERT_TRUE(sender.Open()) << sender.Error();
    // The receiver may start listening after the first pictures; a key frame comes every second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (viewer.Video()->FramesDecoded() < 15 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(sender.Send({200, 40, 40, 255})) << sender.Error();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    sender.Finish();
    ASSERT_GE(viewer.Video()->FramesDecoded(), 15);
    Bytes rgba;
    ASSERT_NO_FATAL_FAILURE(ExpectLatestFrameOfSize(*viewer.Video(), 160, 96, &rgba));
    const int width = 160, height = 96;
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    EXPECT_NEAR(rgba[centre], 200, 12);
    EXPECT_NEAR(rgba[centre + 1], 40, 12);
    EXPECT_NEAR(rgba[centre + 2], 40, 12);

    viewer.Stop();
    EXPECT_GE(viewer.Video()->PngFiles().size(), 3u);
    for (const auto& png : viewer.Video()->PngFiles()) EXPECT_GT(std::filesystem::file_size(png), 0u) << png;
    const std::filesystem::path mp4 = viewer.Video()->RecordingFile();
    ASSERT_FALSE(mp4.empty());
    ASSERT_TRUE(std::filesystem::exists(mp4));
    EXPECT_FALSE(std::filesystem::exists(mp4.string() + ".part"));
    std::ifstream file(mp4, std::ios::binary);
    std::array<char, 8> head{};
    file.read(head.data(), head.size());
    EXPECT_EQ(std::string(head.data() + 4, 4), "ftyp");
    std::filesystem::remove_all(out);
}

// The glasses' default stream in a headless run: full HD at the default 10 Mbit/s, its pictures
// 33 ms apart in the stream but leaving far more slowly, as the software renderer draws them.
// Noise keeps every picture, the key frames most, as large as the encoder makes them.
TEST(StreamViewerTest, AFullHdStreamThatComesSlowerThanItsClockIsDecoded) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path out = folder.path / "stream-viewer-hd";
    StreamViewer viewer(HeadlessOptions(out, 5));
    ASSERT_TRUE(viewer.Start());
    ASSERT_NE(viewer.Video(), nullptr);

    RtpSender sender(viewer.Video()->RtpPort(), 1920, 1080, 10240000);
    ASSERT_TRUE(sender.Open()) << sender.Error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    std::vector<std::uint8_t> noise(std::size_t{1920} * 1080 * 4);
    std::uint32_t seed = 2463534242u;
    while (viewer.Video()->FramesDecoded() < 10 && std::chrono::steady_clock::now() < deadline) {
        for (std::uint8_t& value : noise) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            value = static_cast<std::uint8_t>(seed);
        }
        ASSERT_TRUE(sender.SendPicture(noise)) << sender.Error();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    sender.Finish();
    ASSERT_GE(viewer.Video()->FramesDecoded(), 10);
    ASSERT_NO_FATAL_FAILURE(ExpectLatestFrameOfSize(*viewer.Video(), 1920, 1080));
    viewer.Stop();
    EXPECT_GE(viewer.Video()->PngFiles().size(), 2u);
    std::filesystem::remove_all(out);
}

// Stands between the glasses' encoder and the viewer, as the network does: the encoder's packets
// come to its sockets, and the test passes each picture's on, changed, or not at all.
class Relay {
public:
    Relay()
        : m_Rtp(m_Io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          m_Rtcp(m_Io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          m_Out(m_Io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_Rtp.set_option(asio::socket_base::receive_buffer_size(4 << 20));
        m_Rtp.non_blocking(true);
    }
    std::string Address() const {
        return "rtp://127.0.0.1:" + std::to_string(m_Rtp.local_endpoint().port()) +
               "?rtcpport=" + std::to_string(m_Rtcp.local_endpoint().port());
    }
    // The packets the encoder sent since the last call (it sends a picture's before WriteVideo returns).
    std::vector<Bytes> Take() {
        std::vector<Bytes> packets;
        std::array<std::uint8_t, 65536> buffer{};
        for (;;) {
            asio::error_code error;
            const std::size_t n = m_Rtp.receive(asio::buffer(buffer), 0, error);
            if (error) return packets;
            packets.emplace_back(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
    // Passes the packets to the viewer and waits until it has taken them all from its socket, so
    // no burst overflows it.
    void Forward(ViewerVideoReceiver& video, const std::vector<Bytes>& packets) {
        const udp::endpoint viewer(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(video.RtpPort()));
        for (const Bytes& packet : packets) m_Out.send_to(asio::buffer(packet), viewer);
        m_Forwarded += static_cast<std::int64_t>(packets.size());
        EXPECT_TRUE(WaitFor([&] { return video.PacketsReceived() >= m_Forwarded; }, std::chrono::minutes(5)));
    }

private:
    asio::io_context m_Io;
    udp::socket m_Rtp, m_Rtcp, m_Out;
    std::int64_t m_Forwarded = 0;
};

// Whether a packet starts an IDR slice (whole, or its first FU-A fragment).
bool StartsKeyFrame(const Bytes& packet) {
    if (packet.size() < 14) return false;
    const int type = packet[12] & 0x1f;
    return type == 5 || (type == 28 && (packet[13] & 0x80) != 0 && (packet[13] & 0x1f) == 5);
}

// A full-HD picture that changes from one to the next.
std::vector<std::uint8_t> Gradient(int width, int height, int frame) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x + frame * 8);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(frame * 5);
            p[3] = 255;
        }
    return rgba;
}

// Every picture of a full-HD stream is decoded, whether the stream starts after the viewer or was
// already running (its first packets lost): then from the first key frame that reaches the viewer,
// which comes within a second of the stream's time, parameter sets first.
TEST(StreamViewerTest, EveryPictureOfAFullHdStreamFromItsFirstKeyFrameIsDecoded) {
    struct Case {
        const char* name;
        int lostPictures;
    };
    for (const Case& c : {Case{"the stream starts after the viewer", 0}, Case{"the stream started before the viewer", 10}}) {
        SCOPED_TRACE(c.name);
        const engine::testing::TempFolder folder;
        const std::filesystem::path out = folder.path / "stream-viewer-every";
        StreamViewer viewer(HeadlessOptions(out));
        ASSERT_TRUE(viewer.Start());
        ViewerVideoReceiver& video = *viewer.Video();
        Relay relay;
        RtpSender sender(relay.Address(), 1920, 1080, 10240000);
        ASSERT_TRUE(sender.Open()) << sender.Error();
        constexpr int kPictures = 45;
        int firstKey = -1;
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_TRUE(sender.SendPicture(Gradient(1920, 1080, i))) << sender.Error();
            const std::vector<Bytes> packets = relay.Take();
            ASSERT_FALSE(packets.empty());
            if (i < c.lostPictures) continue;
            if (firstKey < 0 && std::any_of(packets.begin(), packets.end(), StartsKeyFrame)) {
                firstKey = i;
                // A STAP-A whose first unit is the sequence parameter set.
                ASSERT_GT(packets.front().size(), 15u);
                EXPECT_EQ(packets.front()[12] & 0x1f, 24);
                EXPECT_EQ(packets.front()[15] & 0x1f, 7) << "the parameter sets come before the key frame";
            }
            relay.Forward(video, packets);
        }
        ASSERT_GE(firstKey, c.lostPictures);
        EXPECT_LE(firstKey - c.lostPictures, 31) << "a key frame each second of the stream";
        const int expected = kPictures - firstKey;
        EXPECT_TRUE(video.WaitForFrames(expected, std::chrono::minutes(5)));
        sender.Finish();
        viewer.Stop();
        EXPECT_EQ(video.FramesDecoded(), expected);
        EXPECT_EQ(video.Streams(), 1);
        ASSERT_NO_FATAL_FAILURE(ExpectLatestFrameOfSize(video, 1920, 1080));
        std::filesystem::remove_all(out);
    }
}

// A second Stream press starts a new encoder: a new session whose sequence numbers may well lie
// below the first stream's. Here even the SSRC is kept and the sequence moved below, so only the
// jumps in sequence and time stamp tell the streams apart; the second is decoded and recorded as
// well as the first.
TEST(StreamViewerTest, ASecondStreamBelowTheFirstsSequenceIsKept) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path out = folder.path / "stream-viewer-second";
    StreamViewer viewer(HeadlessOptions(out));
    ASSERT_TRUE(viewer.Start());
    ViewerVideoReceiver& video = *viewer.Video();
    Relay relay;
    constexpr int kPictures = 20;
    std::array<std::uint8_t, 4> ssrc{};
    std::uint16_t last = 0;
    for (int stream = 0; stream < 2; ++stream) {
        RtpSender sender(relay.Address(), 160, 96, 400000);
        ASSERT_TRUE(sender.Open()) << sender.Error();
        std::uint16_t sequence = static_cast<std::uint16_t>(last - 5000);
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_TRUE(sender.SendPicture(Gradient(160, 96, i))) << sender.Error();
            std::vector<Bytes> packets = relay.Take();
            for (Bytes& packet : packets) {
                if (stream == 0) {
                    std::copy(packet.begin() + 8, packet.begin() + 12, ssrc.begin());
                    last = static_cast<std::uint16_t>(packet[2] << 8 | packet[3]);
                } else {
                    std::copy(ssrc.begin(), ssrc.end(), packet.begin() + 8);
                    packet[2] = static_cast<std::uint8_t>(sequence >> 8);
                    packet[3] = static_cast<std::uint8_t>(sequence++);
                }
            }
            relay.Forward(video, packets);
        }
        sender.Finish();
        EXPECT_TRUE(video.WaitForFrames(kPictures * (stream + 1), std::chrono::minutes(5)));
    }
    viewer.Stop();
    EXPECT_EQ(video.FramesDecoded(), 2 * kPictures);
    EXPECT_EQ(video.Streams(), 2);
    int recordings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) recordings += entry.path().extension() == ".mp4" ? 1 : 0;
    EXPECT_EQ(recordings, 2) << "each stream in its own recording";
    std::filesystem::remove_all(out);
}

// The sound of a second Stream press (another session, its sequence wherever it starts) is decoded
// as well as the first's.
TEST(StreamViewerTest, TheSoundOfASecondStreamIsKept) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path out = folder.path / "stream-viewer-sound";
    StreamViewer viewer(HeadlessOptions(out));
    ASSERT_TRUE(viewer.Start());
    ViewerAudioReceiver& sound = *viewer.Audio();
    const std::string address = "rtp://127.0.0.1:" + std::to_string(viewer.Video()->RtpPort());
    std::int64_t before = 0;
    for (int stream = 0; stream < 2; ++stream) {
        RtpSender sender(address, 160, 96, 400000, true);
        ASSERT_TRUE(sender.Open()) << sender.Error();
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(sender.SendSound()) << sender.Error();
        sender.Finish();
        // Ten tenths of a second sent; the encoder keeps back less than a frame of them.
        EXPECT_TRUE(WaitFor([&] { return sound.SamplesDecoded() - before >= 14000; }, std::chrono::minutes(5)))
            << "stream " << stream << ": " << sound.SamplesDecoded() - before << " samples";
        before = sound.SamplesDecoded();
    }
    EXPECT_EQ(sound.Streams(), 2);
    EXPECT_GT(sound.Peak(), 0.3f);
    viewer.Stop();
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace dirudu
