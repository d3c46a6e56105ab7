/*
 * Joins a channel on a relay over a FrameLink and exchanges control messages, PCM sound and JPEG
 * pictures with it. TakeMedia splits media off on the network thread and keeps it per user until
 * PullAudioFrame or GetRemoteVideoFrame asks for it; control frames wait in the link's queue until
 * Poll hands them to Handle, which updates the state and calls the handlers. CallMutex guards the
 * call state, and AudioMutex, VideoMutex and StatsMutex the media and counters; where several are
 * held, CallMutex is taken first and StatsMutex last.
 */
#include "vendor/rtc/RtcEngine.h"

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "intake/JsonDepth.h"
#include "vendor/net/FrameLink.h"
#include "vendor/rtc/RtcWire.h"

namespace vendor {
namespace {

// A 4K RGBA picture compresses well below this; anything larger is a broken relay.
constexpr std::size_t kMaxFrameBytes = 16 * 1024 * 1024;
// A remote user's sound not pulled for a second is dropped, oldest first.
constexpr std::size_t kMaxQueuedSamples = kRtcSampleRate;
constexpr int kTokenWarningSeconds = 30;
// Larger remote pictures are refused rather than given memory: 8K is the most a share sends.
constexpr std::int64_t kMaxPixels = std::int64_t{7680} * 4320;
constexpr auto kStatsPeriod = std::chrono::seconds(2);
constexpr int kNotReady = -7;
constexpr int kInvalid = -2;

// Wall-clock seconds since the epoch, because ExpireAt is compared with them; elapsed times use
// steady_clock, which clock changes do not move.
std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// JPEG quality from the bits each pixel may spend: a higher bit rate buys a finer picture.
int QualityFor(const RtcVideoEncoderConfiguration& configuration) {
    // 640x360 at 15 frames is 3,456,000 pixels a second; 400 kbit/s then gives about 0.116 bits
    // per pixel and 30 + 34.7, so quality 64. Without a bit rate the quality is a fixed 75; the
    // clamp keeps starved streams at 30 and rich ones at 95.
    if (configuration.BitrateKbps <= 0) return 75;
    const double pixelsPerSecond =
        std::max(1.0, double(configuration.Width) * configuration.Height * std::max(1, configuration.FrameRate));
    const double bitsPerPixel = configuration.BitrateKbps * 1000.0 / pixelsPerSecond;
    return std::clamp(static_cast<int>(30 + bitsPerPixel * 300), 30, 95);
}

std::int16_t Saturate(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

struct RtcEngine::Impl {
    // The tap captures this before construction ends, which works because Link is the last member:
    // its thread cannot call TakeMedia before the rest exists.
    explicit Impl(RtcEngineContext context)
        : Context(std::move(context)),
          Link(kMaxFrameBytes, [this](std::string& payload) { return TakeMedia(payload); }) {}
    // This body runs before Link is destroyed, so the network thread may still be in TakeMedia;
    // that method must therefore not use either handle.
    ~Impl() {
        if (Compressor) tjDestroy(Compressor);
        if (Decompressor) tjDestroy(Decompressor);
    }

    std::int64_t Now() const { return Context.Clock ? Context.Clock() : SystemSeconds(); }
    void SendControl(const nlohmann::json& control) { Link.Send(std::string(1, kRtcControl) + control.dump()); }
    bool TakeMedia(std::string& payload);  // network thread
    void Handle(const nlohmann::json& control);
    void ForgetUser(std::uint32_t uid);
    void EndMembership();
    int ElapsedMs() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - JoinStarted).count());
    }

    const RtcEngineContext Context;
    RtcEventHandler Handler;
    // The calls' state: the main thread's, and a listener's that leaves from a thread of its own.
    // Recursive, since Poll's handlers call the engine again.
    std::recursive_mutex CallMutex;
    RtcClientRole Role = RtcClientRole::Broadcaster;
    RtcVideoEncoderConfiguration Encoder;
    // Stays true after a lost connection or a refused join, so LeaveChannel still works then.
    bool Joining = false;    // a join was sent, or the channel was entered, and no leave asked
    bool Member = false;     // the relay counts this engine in the channel
    std::string Channel;
    std::string Account;
    std::string Token;
    std::int64_t ExpireAt = 0;
    // This flag and the next are set when their handler's moment has come for the current
    // ExpireAt, and cleared by a join or a "renewed" message.
    bool WarnedExpiry = false;
    bool AskedToken = false;
    std::set<std::uint32_t> Remote;
    std::chrono::steady_clock::time_point JoinStarted;
    std::chrono::steady_clock::time_point LastStats;
    // Callbacks of JoinChannelWithUserAccount and LeaveChannel, kept for Poll so that neither
    // method calls a handler itself.
    std::vector<std::function<void()>> Deferred;
    tjhandle Compressor = nullptr;

    // Atomic because PushAudioFrame and PullAudioFrame read several of these flags without
    // CallMutex, so an audio thread does not wait for Poll's handlers.
    std::atomic<bool> AudioEnabled{true};
    std::atomic<bool> VideoEnabled{false};
    std::atomic<bool> AudioSource{false};
    std::atomic<bool> AudioSink{false};
    std::atomic<bool> VideoSource{false};
    std::atomic<bool> LocalAudioMuted{false};
    std::atomic<bool> LocalVideoMuted{false};
    std::atomic<bool> AllRemoteAudioMuted{false};
    std::atomic<bool> Sending{false};  // in a channel as a broadcaster
    std::atomic<std::uint32_t> Uid{0};

    mutable std::mutex StatsMutex;
    RtcStats Stats;  // under StatsMutex

    std::mutex AudioMutex;
    std::vector<std::int16_t> Partial;                          // pushed, not yet a whole 20 ms frame
    std::map<std::uint32_t, std::deque<std::int16_t>> Heard;    // per remote user
    std::set<std::uint32_t> MutedRemote;

    std::mutex VideoMutex;
    std::map<std::uint32_t, std::string> NewestVideo;  // per remote user: the newest frame as it came
    tjhandle Decompressor = nullptr;                   // under VideoMutex

    FrameLink Link;  // last: its thread stops before the state it feeds goes
};

// Returns true to consume the payload and false to leave it queued for Poll. Media can arrive for
// a uid not yet in Remote, since its announcement waits for Poll; it is stored all the same.
bool RtcEngine::Impl::TakeMedia(std::string& payload) {
    char kind = 0;
    std::uint32_t uid = 0;
    if (payload.empty() || payload[0] == kRtcControl) return false;
    if (!ReadRtcMediaHeader(payload, kind, uid)) return true;  // malformed media is dropped
    // Taken now, because the video branch moves the payload away.
    const std::size_t received = payload.size();
    // Counted once the media is stored, so that what the statistics show can already be had.
    const auto countReceived = [&] {
        std::lock_guard lock(StatsMutex);
        Stats.RxBytes += received;
        if (kind == kRtcVideo) ++Stats.RxVideoFrames;
    };
    if (kind == kRtcVideo) {
        std::lock_guard lock(VideoMutex);
        // Replaces a frame nobody fetched, so a slow owner skips pictures instead of falling
        // behind.
        NewestVideo[uid] = std::move(payload);
    } else if (kind == kRtcAudio) {
        // Two bytes per sample, low byte first; an odd last byte is ignored. Five sound bytes give
        // 2 samples, and FE FF reads as -2.
        const std::size_t count = (payload.size() - kRtcMediaHeaderBytes) / 2;
        std::lock_guard lock(AudioMutex);
        auto& queue = Heard[uid];
        for (std::size_t i = 0; i < count; ++i) {
            const auto low = static_cast<unsigned char>(payload[kRtcMediaHeaderBytes + 2 * i]);
            const auto high = static_cast<unsigned char>(payload[kRtcMediaHeaderBytes + 2 * i + 1]);
            queue.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8))));
        }
        while (queue.size() > kMaxQueuedSamples) queue.pop_front();
    }
    countReceived();
    return true;
}

// Clears the stored media as well, or PullAudioFrame would go on mixing a departed user's queued
// sound.
void RtcEngine::Impl::ForgetUser(std::uint32_t uid) {
    Remote.erase(uid);
    {
        std::lock_guard lock(AudioMutex);
        Heard.erase(uid);
    }
    std::lock_guard lock(VideoMutex);
    NewestVideo.erase(uid);
}

void RtcEngine::Impl::EndMembership() {
    Member = false;
    Sending = false;
    // Walks a copy, because ForgetUser erases from Remote and would invalidate the loop's
    // iterator.
    for (const std::uint32_t uid : std::set<std::uint32_t>(Remote)) ForgetUser(uid);
}

// Runs inside Poll with CallMutex held, so the handlers called here may call the engine again. A
// member of the wrong JSON type throws, which Poll catches and reports as a warning; unknown ops
// are ignored.
void RtcEngine::Impl::Handle(const nlohmann::json& control) {
    if (!control.is_object()) return;
    const std::string op = control.value("op", "");
    const auto uidOf = [&] { return control.value("uid", 0u); };
    if (op == "joined") {
        // Everything is read before anything changes, so a bad member leaves the state as it was.
        const std::uint32_t uid = uidOf();
        const std::int64_t expireAt = control.value("expireAt", std::int64_t{0});
        // Read before Member is set: a "joined" that arrives while already a member calls
        // OnRejoinChannelSuccess and skips OnLocalUserRegistered.
        const bool rejoin = Member;
        Member = true;
        Uid = uid;
        Sending = Role == RtcClientRole::Broadcaster;
        ExpireAt = expireAt;
        LastStats = std::chrono::steady_clock::now();
        // Handlers run only now, with Member, Uid and Sending set, so one that pushes media or
        // mutes at once finds the engine in the channel.
        if (!rejoin && Handler.OnLocalUserRegistered) Handler.OnLocalUserRegistered(Uid, Account);
        if (Handler.OnConnectionStateChanged) Handler.OnConnectionStateChanged(RtcConnectionState::Connected, 0);
        const auto& onJoin = rejoin ? Handler.OnRejoinChannelSuccess : Handler.OnJoinChannelSuccess;
        if (onJoin) onJoin(Channel, Uid, ElapsedMs());
        // Users already in the channel are reported one by one with an elapsed time of 0; entries
        // that are not unsigned numbers are skipped, and a uid listed twice is reported once.
        if (const auto users = control.find("users"); users != control.end() && users->is_array())
            for (const auto& user : *users) {
                if (!user.is_number_unsigned()) continue;
                const auto uid = user.get<std::uint32_t>();
                if (Remote.insert(uid).second && Handler.OnUserJoined) Handler.OnUserJoined(uid, 0);
            }
    } else if (op == "userJoined") {
        if (Remote.insert(uidOf()).second && Handler.OnUserJoined) Handler.OnUserJoined(uidOf(), ElapsedMs());
    } else if (op == "userOffline") {
        const std::uint32_t uid = uidOf();
        const int reason = control.value("reason", 0);
        // An unknown uid is ignored, so OnUserOffline comes at most once for each OnUserJoined.
        if (!Remote.count(uid)) return;
        ForgetUser(uid);
        if (Handler.OnUserOffline) Handler.OnUserOffline(uid, reason);
    } else if (op == "renewed") {
        ExpireAt = control.value("expireAt", std::int64_t{0});
        // Clearing both flags arms the warning and the token request again for the new expiry.
        WarnedExpiry = AskedToken = false;
    } else if (op == "mute") {
        const bool muted = control.value("muted", false);
        const auto& handler = control.value("kind", "") == "video" ? Handler.OnUserMuteVideo : Handler.OnUserMuteAudio;
        if (Remote.count(uidOf()) && handler) handler(uidOf(), muted);
    } else if (op == "error") {
        const int code = control.value("code", 0);
        // A refused join, an expired token or a dissolved channel puts the engine out of the channel.
        if (control.value("left", false)) {
            EndMembership();
            // This close queues no Closed event of its own, so the owner hears OnError for it and
            // not OnConnectionLost.
            Link.Close();
        }
        if (Handler.OnError) Handler.OnError(code, control.value("msg", ""));
    }
}

RtcEngine::RtcEngine(RtcEngineContext context) : m_Impl(std::make_unique<Impl>(std::move(context))) {}

const char* RtcEngine::GetVersion() { return "dirudu-rtc 1.0"; }

// Accepts a code in either sign: 7 and -7 give the same text.
const char* RtcEngine::GetErrorDescription(int code) {
    switch (code < 0 ? -code : code) {
        case 0: return "no error";
        case kRtcErrInvalidArgument: return "invalid argument";
        case kRtcErrNotInitialized: return "not initialised or not in a channel";
        case kRtcErrJoinChannelRejected: return "join refused";
        case kRtcErrTokenExpired: return "token expired";
        case kRtcErrInvalidToken: return "invalid token";
        case kRtcErrKickedByServer: return "removed from the channel by the server";
        default: return "unknown error";
    }
}

RtcEngine::~RtcEngine() = default;

void RtcEngine::SetEventHandler(RtcEventHandler handler) {
    std::lock_guard call(m_Impl->CallMutex);
    m_Impl->Handler = std::move(handler);
}

int RtcEngine::SetChannelProfile(RtcChannelProfile) { return 0; }  // every channel here is live broadcasting

int RtcEngine::SetClientRole(RtcClientRole role) {
    std::lock_guard call(m_Impl->CallMutex);
    m_Impl->Role = role;
    // As audience, pushed media is dropped from here on; before the join only the role is kept,
    // and "joined" derives Sending from it.
    m_Impl->Sending = m_Impl->Member && role == RtcClientRole::Broadcaster;
    return 0;
}

int RtcEngine::EnableAudio() {
    m_Impl->AudioEnabled = true;
    return 0;
}

int RtcEngine::DisableAudio() {
    m_Impl->AudioEnabled = false;
    return 0;
}

int RtcEngine::EnableVideo() {
    m_Impl->VideoEnabled = true;
    return 0;
}

int RtcEngine::DisableVideo() {
    m_Impl->VideoEnabled = false;
    return 0;
}

int RtcEngine::SetAudioProfile(RtcAudioProfile, RtcAudioScenario) { return 0; }  // one PCM format only

// Affects only the JPEG quality, through QualityFor; pictures are neither scaled nor paced to it.
// A refused configuration leaves the previous one in force.
int RtcEngine::SetVideoEncoderConfiguration(const RtcVideoEncoderConfiguration& configuration) {
    std::lock_guard call(m_Impl->CallMutex);
    if (configuration.Width <= 0 || configuration.Height <= 0 || configuration.FrameRate <= 0) return kInvalid;
    m_Impl->Encoder = configuration;
    return 0;
}

// Returns once the join is queued; the relay's "joined" or "error" message decides the outcome in
// Poll. Calling it while in a channel drops that membership and connection without OnLeaveChannel.
int RtcEngine::JoinChannelWithUserAccount(const std::string& token, const std::string& channel,
                                          const std::string& account) {
    std::lock_guard call(m_Impl->CallMutex);
    if (token.empty() || channel.empty() || account.empty()) return kInvalid;
    if (m_Impl->Context.AppId.empty()) return kNotReady;
    m_Impl->EndMembership();
    m_Impl->Joining = true;
    m_Impl->Channel = channel;
    m_Impl->Account = account;
    m_Impl->Token = token;
    m_Impl->ExpireAt = 0;
    m_Impl->WarnedExpiry = m_Impl->AskedToken = false;
    m_Impl->JoinStarted = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m_Impl->StatsMutex);
        m_Impl->Stats = {};
    }
    m_Impl->Link.Connect(m_Impl->Context.RelayHost, m_Impl->Context.RelayPort);
    m_Impl->SendControl({{"op", "join"}, {"appId", m_Impl->Context.AppId}, {"channel", channel},
                         {"account", account}, {"token", token}});
    if (m_Impl->Handler.OnConnectionStateChanged)
        m_Impl->Deferred.push_back([impl = m_Impl.get()] {
            // Checked again, as SetEventHandler may replace the handler before Poll runs this.
            if (impl->Handler.OnConnectionStateChanged)
                impl->Handler.OnConnectionStateChanged(RtcConnectionState::Connecting, 0);
        });
    return 0;
}

int RtcEngine::RenewToken(const std::string& token) {
    std::lock_guard call(m_Impl->CallMutex);
    if (token.empty()) return kInvalid;
    if (!m_Impl->Member) return kNotReady;
    // Only the token is replaced here; ExpireAt moves when the relay answers "renewed".
    m_Impl->Token = token;
    m_Impl->SendControl({{"op", "renew"}, {"token", token}});
    return 0;
}

int RtcEngine::LeaveChannel() {
    std::lock_guard call(m_Impl->CallMutex);
    if (!m_Impl->Joining) return kNotReady;
    // Only a counted member tells the relay; a join still pending just has its connection closed.
    if (m_Impl->Member) m_Impl->SendControl({{"op", "leave"}});
    m_Impl->EndMembership();
    m_Impl->Joining = false;
    m_Impl->Link.Close(true);  // the leave goes out behind what was sent, so the others hear "quit"
    // Copied now, because a join before the next Poll would reset the counters the callback
    // reports.
    const RtcStats stats = GetStats();
    m_Impl->Deferred.push_back([impl = m_Impl.get(), stats] {
        if (impl->Handler.OnLeaveChannel) impl->Handler.OnLeaveChannel(stats);
    });
    m_Impl->Uid = 0;
    return 0;
}

int RtcEngine::MuteLocalAudioStream(bool muted) {
    std::lock_guard call(m_Impl->CallMutex);
    // The flag is what makes PushAudioFrame drop sound; the message only reports the change to the
    // relay.
    m_Impl->LocalAudioMuted = muted;
    if (m_Impl->Member) m_Impl->SendControl({{"op", "mute"}, {"kind", "audio"}, {"muted", muted}});
    return 0;
}

int RtcEngine::MuteLocalVideoStream(bool muted) {
    std::lock_guard call(m_Impl->CallMutex);
    m_Impl->LocalVideoMuted = muted;
    if (m_Impl->Member) m_Impl->SendControl({{"op", "mute"}, {"kind", "video"}, {"muted", muted}});
    return 0;
}

int RtcEngine::MuteRemoteAudioStream(std::uint32_t uid, bool muted) {
    std::lock_guard lock(m_Impl->AudioMutex);
    if (muted)
        m_Impl->MutedRemote.insert(uid);
    else
        m_Impl->MutedRemote.erase(uid);
    return 0;
}

int RtcEngine::MuteAllRemoteAudioStreams(bool muted) {
    m_Impl->AllRemoteAudioMuted = muted;
    return 0;
}

int RtcEngine::SetExternalAudioSource(bool enabled, int sampleRate, int channels) {
    // The format is checked only when enabling, so switching off works with any arguments; samples
    // are never resampled here.
    if (enabled && (sampleRate != kRtcSampleRate || channels != 1)) return kInvalid;
    m_Impl->AudioSource = enabled;
    return 0;
}

// Accepts any number of samples and sends whole 20 ms frames, keeping the rest in Partial: with
// 100 left over, pushing kRtcSamplesPer20Ms more sends one frame and leaves 100 again.
int RtcEngine::PushAudioFrame(const std::int16_t* samples, int count) {
    if (!samples || count < 0) return kInvalid;
    if (!m_Impl->AudioSource) return kNotReady;
    // While not sending, samples are dropped and the call still succeeds, so a capture loop need
    // not follow the mute or the role.
    if (!m_Impl->Sending || !m_Impl->AudioEnabled || m_Impl->LocalAudioMuted) return 0;
    std::lock_guard lock(m_Impl->AudioMutex);
    auto& partial = m_Impl->Partial;
    partial.insert(partial.end(), samples, samples + count);
    std::size_t sent = 0;
    std::uint64_t bytes = 0;
    while (partial.size() - sent >= static_cast<std::size_t>(kRtcSamplesPer20Ms)) {
        std::string frame = RtcMediaHeader(kRtcAudio, 0);
        frame.reserve(kRtcMediaHeaderBytes + 2 * kRtcSamplesPer20Ms);
        for (int i = 0; i < kRtcSamplesPer20Ms; ++i) {
            const auto value = static_cast<std::uint16_t>(partial[sent + i]);
            frame.push_back(static_cast<char>(value & 0xFF));
            frame.push_back(static_cast<char>(value >> 8));
        }
        bytes += frame.size();
        // Sent under AudioMutex, so frames from two pushing threads keep the order of their
        // samples.
        m_Impl->Link.Send(std::move(frame));
        sent += kRtcSamplesPer20Ms;
    }
    partial.erase(partial.begin(), partial.begin() + static_cast<std::ptrdiff_t>(sent));
    std::lock_guard stats(m_Impl->StatsMutex);
    m_Impl->Stats.TxBytes += bytes;
    return 0;
}

int RtcEngine::SetExternalAudioSink(bool enabled, int sampleRate, int channels) {
    if (enabled && (sampleRate != kRtcSampleRate || channels != 1)) return kInvalid;
    m_Impl->AudioSink = enabled;
    return 0;
}

// Fills exactly count samples on success; a user with fewer queued adds silence for the rest, and
// with nobody to hear the result is all zeros.
int RtcEngine::PullAudioFrame(std::int16_t* samples, int count) {
    if (!samples || count < 0) return kInvalid;
    if (!m_Impl->AudioSink) return kNotReady;
    // Sums are kept in int, so that 30000 + 10000 becomes 40000 and is limited to 32767 once,
    // after the last user.
    std::vector<int> mixed(static_cast<std::size_t>(count), 0);
    {
        std::lock_guard lock(m_Impl->AudioMutex);
        const bool audible = m_Impl->AudioEnabled && !m_Impl->AllRemoteAudioMuted;
        for (auto& [uid, queue] : m_Impl->Heard) {
            const std::size_t take = std::min(queue.size(), mixed.size());
            const bool muted = !audible || m_Impl->MutedRemote.count(uid);
            for (std::size_t i = 0; i < take; ++i)
                if (!muted) mixed[i] += queue[i];
            // Muted queues are drained too, so unmuting resumes with current sound and not a
            // backlog.
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(take));
        }
    }
    for (int i = 0; i < count; ++i) samples[i] = Saturate(mixed[static_cast<std::size_t>(i)]);
    return 0;
}

int RtcEngine::SetExternalVideoSource(bool enabled) {
    m_Impl->VideoSource = enabled;
    return 0;
}

// Expects tightly packed rows, width * height * 4 bytes in all. CallMutex is held through the
// compression, which keeps Compressor to one thread at a time and makes other calls that need the
// mutex wait.
int RtcEngine::PushVideoFrame(const std::uint8_t* rgba, int width, int height) {
    std::lock_guard call(m_Impl->CallMutex);
    if (!rgba || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return kInvalid;
    if (!m_Impl->VideoSource) return kNotReady;
    if (!m_Impl->Sending || !m_Impl->VideoEnabled || m_Impl->LocalVideoMuted) return 0;
    if (!m_Impl->Compressor) m_Impl->Compressor = tjInitCompress();
    // Null tells tjCompress2 to allocate the buffer, so it is released with tjFree on both paths.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (!m_Impl->Compressor ||
        tjCompress2(m_Impl->Compressor, rgba, width, 0, height, TJPF_RGBA, &jpeg, &size, TJSAMP_420,
                    QualityFor(m_Impl->Encoder), TJFLAG_FASTDCT) != 0) {
        tjFree(jpeg);
        return kInvalid;
    }
    std::string frame = RtcMediaHeader(kRtcVideo, 0);
    // Sizes go high byte first, unlike the sound samples: 1280 is written as 5, 0.
    frame.push_back(static_cast<char>((width >> 8) & 0xFF));
    frame.push_back(static_cast<char>(width & 0xFF));
    frame.push_back(static_cast<char>((height >> 8) & 0xFF));
    frame.push_back(static_cast<char>(height & 0xFF));
    frame.append(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    {
        std::lock_guard lock(m_Impl->StatsMutex);
        m_Impl->Stats.TxBytes += frame.size();
        ++m_Impl->Stats.TxVideoFrames;
    }
    m_Impl->Link.Send(std::move(frame));
    return 0;
}

// The frame stays stored, so repeated calls decode the same picture until a newer one arrives. The
// outputs are written only on success. VideoMutex is held while decoding, so arriving video waits
// meanwhile.
bool RtcEngine::GetRemoteVideoFrame(std::uint32_t uid, std::vector<std::uint8_t>& rgba, int& width, int& height) {
    std::lock_guard lock(m_Impl->VideoMutex);
    const auto found = m_Impl->NewestVideo.find(uid);
    if (found == m_Impl->NewestVideo.end()) return false;
    const std::string& frame = found->second;
    const auto byte = [&](std::size_t i) { return int{static_cast<unsigned char>(frame[i])}; };
    const int w = (byte(5) << 8) | byte(6);
    const int h = (byte(7) << 8) | byte(8);
    if (!m_Impl->Decompressor) m_Impl->Decompressor = tjInitDecompress();
    int jpegWidth = 0, jpegHeight = 0, subsampling = 0, colourspace = 0;
    const auto* jpeg = reinterpret_cast<const unsigned char*>(frame.data() + kRtcVideoHeaderBytes);
    const auto jpegSize = static_cast<unsigned long>(frame.size() - kRtcVideoHeaderBytes);
    // The picture's own size must be the one announced: a peer's frame is not trusted.
    if (!m_Impl->Decompressor ||
        tjDecompressHeader3(m_Impl->Decompressor, jpeg, jpegSize, &jpegWidth, &jpegHeight, &subsampling, &colourspace) != 0 ||
        jpegWidth != w || jpegHeight != h || w <= 0 || h <= 0 || std::int64_t{w} * h > kMaxPixels)
        return false;
    // The limit above holds this to 7680 x 4320 x 4 = 132,710,400 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (tjDecompress2(m_Impl->Decompressor, jpeg, jpegSize, pixels.data(), w, 0, h, TJPF_RGBA, TJFLAG_FASTDCT) != 0)
        return false;
    rgba = std::move(pixels);
    width = w;
    height = h;
    return true;
}

RtcStats RtcEngine::GetStats() const {
    std::lock_guard call(m_Impl->CallMutex);
    std::lock_guard lock(m_Impl->StatsMutex);
    RtcStats stats = m_Impl->Stats;
    // Counts this engine as well: two remote users give 3.
    stats.UserCount = m_Impl->Member ? static_cast<std::uint32_t>(m_Impl->Remote.size() + 1) : 0;
    if (m_Impl->Joining)
        stats.Duration = static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_Impl->JoinStarted).count());
    return stats;
}

// Keeps its value after a lost connection; LeaveChannel sets it to 0.
std::uint32_t RtcEngine::GetLocalUid() const { return m_Impl->Uid; }

void RtcEngine::Poll() {
    std::lock_guard call(m_Impl->CallMutex);
    // Taken out first, because a callback may defer another one, and appending to the list being
    // walked would invalidate the loop. The new one runs at the next Poll.
    auto deferred = std::exchange(m_Impl->Deferred, {});
    for (auto& call : deferred) call();
    for (auto& event : m_Impl->Link.Take()) {
        if (event.Closed) {
            // After LeaveChannel, a break that was already queued is no longer reported.
            if (!m_Impl->Joining) continue;
            m_Impl->EndMembership();
            if (m_Impl->Handler.OnConnectionLost) m_Impl->Handler.OnConnectionLost();
            if (m_Impl->Handler.OnConnectionStateChanged)
                m_Impl->Handler.OnConnectionStateChanged(RtcConnectionState::Disconnected, 0);
            continue;
        }
        // What the relay sends is refused, with a warning, when it cannot be read.
        const nlohmann::json control = intake::TryParseJson(std::string_view(event.Payload).substr(1));
        bool read = !control.is_discarded();
        if (read) {
            try {
                m_Impl->Handle(control);
            } catch (const nlohmann::json::exception&) {
                read = false;
            }
        }
        if (!read && m_Impl->Handler.OnWarning) m_Impl->Handler.OnWarning(kRtcErrInvalidArgument, "unreadable relay message");
    }
    // The timed checks apply only in a channel, and a handler above may just have left it.
    if (!m_Impl->Member) return;
    const std::int64_t now = m_Impl->Now();
    // With ExpireAt 1000 the warning comes at the first Poll from 970 on and the request at the
    // first from 1000 on; a late Poll gives both. An ExpireAt of 0 switches both off.
    if (m_Impl->ExpireAt > 0 && !m_Impl->WarnedExpiry && now >= m_Impl->ExpireAt - kTokenWarningSeconds) {
        m_Impl->WarnedExpiry = true;
        if (m_Impl->Handler.OnTokenPrivilegeWillExpire) m_Impl->Handler.OnTokenPrivilegeWillExpire(m_Impl->Token);
    }
    if (m_Impl->ExpireAt > 0 && !m_Impl->AskedToken && now >= m_Impl->ExpireAt) {
        m_Impl->AskedToken = true;
        if (m_Impl->Handler.OnRequestToken) m_Impl->Handler.OnRequestToken();
    }
    const auto steady = std::chrono::steady_clock::now();
    if (steady - m_Impl->LastStats >= kStatsPeriod) {
        m_Impl->LastStats = steady;
        if (m_Impl->Handler.OnRtcStats) m_Impl->Handler.OnRtcStats(GetStats());
    }
}

const char* RtcEnumName(RtcVideoStreamType value) { return value == RtcVideoStreamType::Low ? "Low" : "High"; }

const char* RtcEnumName(RtcQualityAdaptIndication value) {
    switch (value) {
        case RtcQualityAdaptIndication::UpBandwidth: return "UpBandwidth";
        case RtcQualityAdaptIndication::DownBandwidth: return "DownBandwidth";
        // Also the answer for a value without a case of its own, so the result is never null.
        default: return "None";
    }
}

const char* RtcEnumName(RtcVideoCodecType value) {
    switch (value) {
        case RtcVideoCodecType::VP8: return "VP8";
        case RtcVideoCodecType::H264: return "H264";
        case RtcVideoCodecType::H265: return "H265";
        case RtcVideoCodecType::VP9: return "VP9";
        case RtcVideoCodecType::Generic: return "Generic";
        case RtcVideoCodecType::GenericJpeg: return "GenericJpeg";
    }
    return "Unknown";
}

const char* RtcEnumName(RtcCaptureBrightnessLevel value) {
    switch (value) {
        case RtcCaptureBrightnessLevel::Normal: return "Normal";
        case RtcCaptureBrightnessLevel::Bright: return "Bright";
        case RtcCaptureBrightnessLevel::Dark: return "Dark";
        default: return "Invalid";
    }
}

}  // namespace vendor
