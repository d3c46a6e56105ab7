/*
 * Drives the observer's half of a session as a stage machine fed by polling. Start fetches a
 * signature, logs in to messaging and sends the invitation as signal 1; Step then polls the
 * clients, whose callbacks move m_Stage from Invited through Agreed and InChannel to InRoom. An
 * accepted invitation is answered with signal 3, and signal 4 names the channel that JoinSession
 * uses for both video and room. Only in the room does Step send camera data and collect pictures.
 * Leave drops the video and room clients but keeps messaging, so signals can still pass.
 */
#include "app/dirudu-observer/ObserverPeer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "imaging/ImageCodec.h"
#include "vendor/im/ImClient.h"
#include "vendor/im/ImMessage.h"
#include "vendor/rooms/RoomClient.h"
#include "vendor/rtc/RtcEngine.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

// Written into outgoing share records by SendSignal and required of incoming ones by OnMessages,
// so both directions change together.
constexpr int kShareRecordId = 30003;
constexpr std::uint8_t kRoomEventCode = 10;
// RegisterOwnType and RaiseEvent must use the same code, since it ties the envelope to the writer
// that serialises it.
constexpr std::uint8_t kRoomTypeCode = 80;
constexpr int kBlenderWidth = 320;
constexpr int kBlenderHeight = 180;

std::string RandomKey() {
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    // The upper bound is inclusive: 0 to 35 covers the 26 letters and 10 digits and leaves out the
    // array's terminating zero.
    for (int i = 0; i < 16; ++i) key.push_back(kLetters[std::uniform_int_distribution<int>(0, 35)(generator)]);
    return key;
}

// Appends the value lowest byte first, whatever the machine's own order: 320 (0x140) becomes 40 01
// 00 00 in hex. Floats pass through here too, as their raw bits.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PutFloat(std::vector<std::uint8_t>& out, float value) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutInt(out, bits);
}

void PutPose(std::vector<std::uint8_t>& out, const ObserverPose& pose) {
    for (float v : pose.position) PutFloat(out, v);
    for (float v : pose.rotation) PutFloat(out, v);
}

// A missing key and a value that is not a string both give an empty string, so callers test only
// for emptiness.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

ObserverPose ObserverPose::FacingFrom(std::array<float, 3> position, std::array<float, 3> point) {
    const float dx = point[0] - position[0];
    const float dz = point[2] - position[2];
    // Yaw is measured from +z towards +x, and height is ignored. From (0, 0, 2) to the origin dx
    // is 0 and dz is -2, so yaw is pi and the quaternion about (0, 1, 0, 0). A point straight
    // above or below gives yaw 0.
    const float yaw = std::atan2(dx, dz);
    ObserverPose pose;
    pose.position = position;
    pose.rotation = {0.0f, std::sin(yaw / 2.0f), 0.0f, std::cos(yaw / 2.0f)};
    return pose;
}

std::vector<ObserverPose> ObserverPose::Orbit(std::array<float, 3> point, float radius, float fromDegrees, float toDegrees,
                                              int count) {
    std::vector<ObserverPose> poses;
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    for (int i = 0; i < count; ++i) {
        // Both end angles are included: 9 poses from -20 to 20 degrees lie 5 degrees apart, with
        // index 4 at 0. A single pose takes the first angle, which also avoids dividing by zero; a
        // count of zero or less gives an empty list.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * t) * kRadians;
        const std::array<float, 3> at{point[0] + radius * std::sin(angle), point[1], point[2] + radius * std::cos(angle)};
        poses.push_back(FacingFrom(at, point));
    }
    return poses;
}

// Turns room client events into stage changes of the peer. The client gets only a raw pointer to
// this object, which the peer owns, so Leave clears that pointer before it drops the client.
class ObserverPeer::RoomCallbacks : public vendor::IRoomCallbacks {
public:
    explicit RoomCallbacks(ObserverPeer& peer) : m_Peer(peer) {}
    void OnConnectedToMaster() override { m_Peer.m_Room->JoinRoom(m_Peer.m_ChannelName, 2); }
    void OnJoinedRoom() override {
        // A join reported in another stage, such as after a failure, must not bring the session
        // back to life.
        if (m_Peer.m_Stage == Stage::InChannel) m_Peer.m_Stage = Stage::InRoom;
    }
    void OnJoinRoomFailed(int code, const std::string& message) override {
        m_Peer.Fail("the room cannot be joined: " + std::to_string(code) + " " + message);
    }
    void OnDisconnected(vendor::RoomDisconnectCause cause) override {
        // In other stages a lost link is no news: the session has already ended or failed, and its
        // recorded reason stays.
        if (m_Peer.m_Stage == Stage::InChannel || m_Peer.m_Stage == Stage::InRoom)
            m_Peer.Fail(std::string("the room link was lost: ") + vendor::RoomDisconnectCauseName(cause));
    }

private:
    ObserverPeer& m_Peer;
};

ObserverPeer::ObserverPeer(ObserverPeerOptions options) : m_Options(std::move(options)) {
    if (m_Options.SessionKey.empty()) m_Options.SessionKey = RandomKey();
}

ObserverPeer::~ObserverPeer() {
    Leave();
    if (m_Im) m_Im->UnInit();
}

// Posts JSON with the account's bearer token and returns one string from the reply's "data"
// object. No answer, a status other than 200, a reply of another shape and an empty field all give
// nullopt. The call blocks its caller, and JoinSession makes it from inside Step, so a slow
// service holds up the whole loop.
std::optional<std::string> ObserverPeer::PostSigned(const std::string& path, const std::string& body, const std::string& field) {
    httplib::Client client(m_Options.ServicesUrl);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const httplib::Headers headers = {{"Application", "dirudu-space"}, {"Authorization", "Bearer " + m_Options.AccountToken}};
    const httplib::Result result = client.Post(path, headers, body, "application/json");
    if (!result || result->status != 200) return std::nullopt;
    const nlohmann::json reply = intake::TryParseJson(result->body);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return std::nullopt;
    const std::string value = Text(reply["data"], field.c_str());
    if (value.empty()) return std::nullopt;
    return value;
}

bool ObserverPeer::Start(std::string& error) {
    const std::optional<std::string> sig = PostSigned("/api/thirdparty-sign/v1/rest/im/sign", "{}", "userSig");
    if (!sig) {
        error = "the messaging signature was refused";
        return false;
    }
    m_UserSig = *sig;
    m_Im = std::make_unique<vendor::ImClient>();
    vendor::ImConfig config;
    config.ConfigFolder = (m_Options.WorkFolder / "im" / "config").string();
    config.LogFolder = (m_Options.WorkFolder / "im" / "log").string();
    config.ServerPort = m_Options.ImPort;
    m_Im->Init(m_Options.ImAppId, config);
    m_Im->SetRecvNewMsgCallback([this](const std::vector<vendor::ImMessage>& messages, const std::string&) { OnMessages(messages); });
    std::optional<int> code;
    m_Im->Login(m_Options.UserId, m_UserSig, [&code](int c, const std::string&, const std::string&, const std::string&) { code = c; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The login result arrives through Poll, so this loop has to pump the client itself until the
    // callback sets the code or ten seconds pass.
    while (!code && std::chrono::steady_clock::now() < until) {
        m_Im->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An empty optional differs from kImOk, so running out of time counts as a failed login. The
    // stage then stays Idle, and a later Stop does nothing.
    if (code != vendor::kImOk) {
        error = "the messaging login failed";
        return false;
    }
    nlohmann::ordered_json invite;
    invite["sessionKey"] = m_Options.SessionKey;
    invite["userId"] = m_Options.UserId;
    invite["userName"] = m_Options.UserName;
    invite["inviteTime"] = std::to_string(m_Im->GetServerTime());
    SendSignal(1, invite.dump());
    m_Stage = Stage::Invited;
    return true;
}

// Nests the signal in two layers of JSON text: content is a string inside the wrapper, and the
// dumped wrapper is a string in the record's msgBody. The outer msgId is the share record's, the
// inner one the signal's. OnMessages unpacks in the reverse order.
void ObserverPeer::SendSignal(int id, const std::string& content) {
    if (!m_Im) return;
    nlohmann::ordered_json wrap;
    wrap["msgId"] = id;
    wrap["content"] = content;
    nlohmann::ordered_json record;
    record["msgShareType"] = 0;
    record["msgId"] = kShareRecordId;
    record["msgBody"] = wrap.dump();
    vendor::ImMessage message;
    message.ConvType = vendor::ImConvType::C2C;
    message.Elems.push_back({vendor::ImElemType::Text, record.dump()});
    std::string msgId;
    m_Im->MsgSendNewMsg(m_Options.WearerUserId, vendor::ImConvType::C2C, message, &msgId, nullptr);
}

void ObserverPeer::OnMessages(const std::vector<vendor::ImMessage>& messages) {
    for (const vendor::ImMessage& message : messages) {
        // Only the wearer's messages count, and only their first element is read.
        if (message.Sender != m_Options.WearerUserId || message.Elems.empty()) continue;
        const nlohmann::json record = intake::TryParseJson(message.Elems[0].Text);
        if (!record.is_object() || record.value("msgId", 0) != kShareRecordId) continue;
        const nlohmann::json wrap = intake::TryParseJson(Text(record, "msgBody"));
        if (!wrap.is_object() || !wrap.contains("msgId") || !wrap["msgId"].is_number_integer()) continue;
        OnSignal(wrap["msgId"].get<int>(), Text(wrap, "content"));
    }
}

// Signals carrying another session key are dropped before they are recorded. With the right key an
// id is recorded even when the stage makes it have no effect: 2 acts only in Invited and 4 only in
// Agreed, so a repeated answer does not start a second join.
void ObserverPeer::OnSignal(int id, const std::string& content) {
    const nlohmann::json record = intake::TryParseJson(content);
    if (!record.is_object() || Text(record, "sessionKey") != m_Options.SessionKey) return;
    m_Signals.push_back(id);
    if (id == 2 && m_Stage == Stage::Invited) {
        // The key is read in exactly this spelling, and an answer without it counts as a refusal.
        if (!record.value("aggree", false)) {
            m_Stage = Stage::Refused;
            return;
        }
        m_Stage = Stage::Agreed;
        nlohmann::ordered_json request;
        request["sessionKey"] = m_Options.SessionKey;
        request["enableAudio"] = m_Options.EnableAudio;
        request["useGlassesBlender"] = m_Options.UseGlassesBlender;
        SendSignal(3, request.dump());
    } else if (id == 4 && m_Stage == Stage::Agreed) {
        m_Environment = record.value("environment", -1);
        m_ChannelName = Text(record, "channelName");
        if (!record.value("success", false) || m_ChannelName.empty()) return Fail("the wearer could not make the room");
        JoinSession();
    } else if (id == 8) {
        // This runs inside m_Im->Poll, which works because Leave does not touch the messaging
        // client.
        Leave();
        m_Stage = Stage::Stopped;
    }
}

// Joins the video channel first, then starts connecting to the room of the same name. A failure
// midway leaves the clients already made in place until Stop or the destructor calls Leave.
void ObserverPeer::JoinSession() {
    nlohmann::json body{{"channelName", m_ChannelName}};
    const std::optional<std::string> token = PostSigned("/api/thirdparty-sign/v1/rest/agora/sign", body.dump(), "agoraToken");
    if (!token) return Fail("no channel token");
    vendor::RtcEngineContext context;
    context.AppId = m_Options.SoundAppId;
    context.RelayPort = m_Options.RtcPort;
    m_Rtc = std::make_unique<vendor::RtcEngine>(std::move(context));
    vendor::RtcEventHandler events;
    events.OnUserJoined = [this](std::uint32_t uid, int) {
        // The first user seen in the channel is taken for the wearer, and later ones are ignored.
        // Zero means nobody yet, and Step reads no frames until it changes.
        if (m_WearerUid == 0) m_WearerUid = uid;
    };
    m_Rtc->SetEventHandler(std::move(events));
    m_Rtc->SetChannelProfile(vendor::RtcChannelProfile::LiveBroadcasting);
    m_Rtc->SetClientRole(vendor::RtcClientRole::Broadcaster);
    if (m_Options.EnableAudio)
        m_Rtc->EnableAudio();
    else
        m_Rtc->DisableAudio();
    m_Rtc->EnableVideo();
    // Set only with the blender option, the same condition under which Step pushes its own frames.
    m_Rtc->SetExternalVideoSource(m_Options.UseGlassesBlender);
    if (m_Rtc->JoinChannelWithUserAccount(*token, m_ChannelName, m_Options.UserId) != 0) return Fail("the channel join was refused");

    m_Room = std::make_unique<vendor::RoomClient>();
    m_Room->RegisterOwnType(
        kRoomTypeCode,
        [](std::vector<std::uint8_t>& out, const void* object) {
            // The object is the vector whose address SendRoomMessage passes to RaiseEvent; its
            // bytes go out unchanged. The reader below returns nullptr, so incoming objects of
            // this type are not decoded.
            const auto& bytes = *static_cast<const std::vector<std::uint8_t>*>(object);
            out.insert(out.end(), bytes.begin(), bytes.end());
            return bytes.size();
        },
        [](const std::uint8_t*, std::size_t) -> std::shared_ptr<void> { return nullptr; });
    m_RoomCallbacks = std::make_unique<RoomCallbacks>(*this);
    m_Room->SetCallbacks(m_RoomCallbacks.get());
    if (!m_Room->Connect(m_Options.RoomAppId, m_Options.RoomNameServer, "cn", {m_Options.UserId, m_UserSig}))
        return Fail("the room service cannot be reached");
    // OnJoinedRoom acts only from this stage, so the join has to be reported after this point,
    // while Step services the room.
    m_Stage = Stage::InChannel;
}

bool ObserverPeer::SendRoomMessage(int id, const std::vector<std::uint8_t>& payload) {
    if (!m_Room) return false;
    std::vector<std::uint8_t> envelope;
    const auto bits = static_cast<std::uint32_t>(id);
    // The message id goes highest byte first, unlike the integers in the payload. A viewer pose
    // therefore starts 00 00 00 03 for the id, then 03 00 00 00 from PutInt.
    for (int i = 3; i >= 0; --i) envelope.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    envelope.insert(envelope.end(), payload.begin(), payload.end());
    return m_Room->RaiseEvent(kRoomEventCode, kRoomTypeCode, &envelope, true);
}

std::vector<std::uint8_t> ObserverPeer::CameraParameters(float fov, float aspect, int width, int height) {
    std::vector<std::uint8_t> out;
    PutInt(out, 1);
    PutFloat(out, fov);
    PutFloat(out, aspect);
    PutInt(out, width);
    PutInt(out, height);
    return out;
}

// The payload is 60 bytes: the leading number, then two poses of seven floats each, position
// before rotation. The leading number equals the message id Step sends it under, as in the other
// two builders.
std::vector<std::uint8_t> ObserverPeer::ViewerAndTarget(const ObserverPose& viewer, const ObserverPose& target) {
    std::vector<std::uint8_t> out;
    PutInt(out, 2);
    PutPose(out, viewer);
    PutPose(out, target);
    return out;
}

std::vector<std::uint8_t> ObserverPeer::ViewerOnly(const ObserverPose& viewer) {
    std::vector<std::uint8_t> out;
    PutInt(out, 3);
    PutPose(out, viewer);
    return out;
}

// Each client is checked again before use because signal 8, handled in the first Poll, may already
// have dropped the other two.
void ObserverPeer::Step() {
    if (m_Im) m_Im->Poll();
    if (m_Rtc) m_Rtc->Poll();
    if (m_Room) m_Room->Service();
    if (m_Stage != Stage::InRoom) return;
    ++m_RoomSteps;
    if (!m_PosesStarted) {
        // The short circuit keeps the poses back until the camera parameters were accepted. If
        // either send fails, both are tried again on the next step, and no orbit pose goes out
        // before both succeed.
        m_PosesStarted = SendRoomMessage(1, CameraParameters(m_Options.Fov, m_Options.Aspect, m_Options.Width, m_Options.Height)) &&
                         SendRoomMessage(2, ViewerAndTarget(m_Options.FirstViewer, m_Options.Target));
    } else if (!m_Options.Orbit.empty() && m_Options.PoseEverySteps > 0 && m_RoomSteps % m_Options.PoseEverySteps == 0) {
        // With an interval of 6 and 9 poses, step 6 sends pose 0 and step 54 pose 8; step 60
        // starts over at pose 0, jumping back rather than retracing the arc.
        SendRoomMessage(3, ViewerOnly(m_Options.Orbit[m_NextPose]));
        m_NextPose = (m_NextPose + 1) % m_Options.Orbit.size();
    }
    // The equality makes signal 7 go out once, as the step count only grows.
    if (m_Options.RecordAfterSteps > 0 && m_RoomSteps == m_Options.RecordAfterSteps) {
        nlohmann::ordered_json record;
        record["sessionKey"] = m_Options.SessionKey;
        SendSignal(7, record.dump());
    }
    if (m_Options.UseGlassesBlender && m_Rtc) {
        std::vector<std::uint8_t> picture(std::size_t{kBlenderWidth} * kBlenderHeight * 4);
        for (std::size_t i = 0; i < picture.size(); i += 4) std::memcpy(&picture[i], m_Options.CameraColour.data(), 4);
        m_Rtc->PushVideoFrame(picture.data(), kBlenderWidth, kBlenderHeight);
    }
    if (m_Rtc && m_WearerUid != 0) {
        int width = 0;
        int height = 0;
        if (m_Rtc->GetRemoteVideoFrame(m_WearerUid, m_Frame, width, height)) {
            m_FrameWidth = width;
            m_FrameHeight = height;
            ++m_FramesReceived;
            // Counted in frames received, not steps: an interval of 30 picks frames 1, 31, 61 and
            // 91.
            if (m_Options.PictureEverySteps > 0 && m_FramesReceived % m_Options.PictureEverySteps == 1) WritePicture();
        }
    }
}

void ObserverPeer::WritePicture() {
    if (m_Options.PictureFolder.empty() || static_cast<int>(m_Pictures.size()) >= m_Options.MaxPictures) return;
    imaging::Image image;
    image.width = m_FrameWidth;
    image.height = m_FrameHeight;
    image.channels = 4;
    image.pixels = m_Frame;
    const std::optional<std::vector<std::uint8_t>> png = imaging::ImageCodec::EncodePng(image);
    if (!png) return;
    std::filesystem::create_directories(m_Options.PictureFolder);
    // The number is the count of pictures kept so far, so a failed write adds nothing and the next
    // attempt reuses the name.
    const std::filesystem::path path = m_Options.PictureFolder / ("observer-" + std::to_string(m_Pictures.size()) + ".png");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    if (out) m_Pictures.push_back(path);
}

void ObserverPeer::Stop() {
    // Nothing was invited in Idle, and a session already stopped must not send signal 8 twice.
    // Refused and Failed still send it.
    if (m_Stage == Stage::Stopped || m_Stage == Stage::Idle) return;
    nlohmann::ordered_json stop;
    stop["sessionKey"] = m_Options.SessionKey;
    SendSignal(8, stop.dump());
    Leave();
    m_Stage = Stage::Stopped;
}

// Only records the reason and the stage. It is also called from room callbacks, where dropping the
// client would destroy it in the middle of its own call.
void ObserverPeer::Fail(const std::string& why) {
    m_Failure = why;
    m_Stage = Stage::Failed;
}

void ObserverPeer::Leave() {
    if (m_Rtc) {
        m_Rtc->LeaveChannel();
        m_Rtc.reset();
    }
    if (m_Room) {
        // Callbacks go first: Stop and signal 8 call Leave while the stage may still be InRoom, so
        // a reported disconnect would be recorded as a lost link. Service then runs once more
        // because no later Step reaches this client.
        m_Room->SetCallbacks(nullptr);
        m_Room->Disconnect();
        m_Room->Service();
        m_Room.reset();
    }
}

}  // namespace dirudu
