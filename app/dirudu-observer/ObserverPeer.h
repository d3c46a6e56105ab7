#pragma once
// The observer phone's side of a third-person observer session, played on its own over the vendor
// clients: it signs in as its own account, invites the wearer, asks for the room once accepted,
// joins the video channel and the room named in the answer, sends its camera's parameters and a
// scripted orbit of poses, and writes the pictures the wearer renders for it as PNG files. It
// speaks only the contract of the wire (signals as JSON, room messages as bytes), nothing of the
// wearer's code. Everything runs in Step, on the caller's thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendor {
class ImClient;
class RoomClient;
class RtcEngine;
struct ImMessage;
}  // namespace vendor

namespace dirudu {

struct ObserverPose {
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};  // x, y, z, w

    // At the position, turned about the vertical to face the point's vertical line.
    static ObserverPose FacingFrom(std::array<float, 3> position, std::array<float, 3> point);
    // `count` poses on a circle of the radius about the point, at its height, from one angle to
    // another (degrees; 0 is in front of the point along +z), each facing the point.
    static std::vector<ObserverPose> Orbit(std::array<float, 3> point, float radius, float fromDegrees, float toDegrees,
                                           int count);
};

struct ObserverPeerOptions {
    std::string ServicesUrl;  // "http://127.0.0.1:PORT" of the sign-in routes
    std::string AccountToken;  // the observer account's bearer token
    std::string UserId;
    std::string UserName = "Observer";
    std::string WearerUserId;  // whom to invite
    std::int64_t ImAppId = 0;
    int ImPort = 0;
    std::string SoundAppId;
    int RtcPort = 0;
    std::string RoomAppId;
    std::string RoomNameServer;  // "host:port"
    std::filesystem::path WorkFolder;  // the messaging client's files
    std::filesystem::path PictureFolder;  // received pictures; none written when empty

    std::string SessionKey;  // empty: a random one
    bool EnableAudio = false;
    bool UseGlassesBlender = false;
    float Fov = 60.0f;
    float Aspect = 1.7777778f;
    int Width = 1920;
    int Height = 1080;
    // Where the observer is and what it looks at (the wearer), in its own tracking space.
    ObserverPose FirstViewer;
    ObserverPose Target;
    // Viewer poses sent one after another after the first pair, one every PoseEverySteps.
    std::vector<ObserverPose> Orbit;
    int PoseEverySteps = 6;
    // Steps in the room after which signal 7 (recording) goes; 0: never.
    int RecordAfterSteps = 0;
    // A picture written every this many steps once frames come; at most MaxPictures.
    int PictureEverySteps = 30;
    int MaxPictures = 4;
    // With the blender option: the observer's own camera picture, one colour, pushed each step.
    std::array<std::uint8_t, 4> CameraColour{40, 120, 200, 255};
};

class ObserverPeer {
public:
    enum class Stage { Idle, Invited, Refused, Agreed, InChannel, InRoom, Stopped, Failed };

    explicit ObserverPeer(ObserverPeerOptions options);
    ~ObserverPeer();
    ObserverPeer(const ObserverPeer&) = delete;
    ObserverPeer& operator=(const ObserverPeer&) = delete;

    // Signs in and sends the invitation; false, with why, when signing in fails.
    bool Start(std::string& error);
    void Step();
    // Ends the session from the observer's side (signal 8) and leaves channel and room.
    void Stop();

    Stage CurrentStage() const { return m_Stage; }
    const std::string& SessionKey() const { return m_Options.SessionKey; }
    const std::string& ChannelName() const { return m_ChannelName; }
    int Environment() const { return m_Environment; }
    // The signal ids received from the wearer, in order.
    const std::vector<int>& Signals() const { return m_Signals; }
    const std::vector<std::filesystem::path>& Pictures() const { return m_Pictures; }
    // The newest picture received (RGBA, rows top first).
    const std::vector<std::uint8_t>& LastFrame() const { return m_Frame; }
    int LastFrameWidth() const { return m_FrameWidth; }
    int LastFrameHeight() const { return m_FrameHeight; }
    int FramesReceived() const { return m_FramesReceived; }
    const std::string& Failure() const { return m_Failure; }

    // Sends one signal to the wearer: the share record 30003 around the wrapper of id and content.
    void SendSignal(int id, const std::string& content);
    // Sends one room message (its id and payload bytes, the id written first).
    bool SendRoomMessage(int id, const std::vector<std::uint8_t>& payload);
    static std::vector<std::uint8_t> CameraParameters(float fov, float aspect, int width, int height);
    static std::vector<std::uint8_t> ViewerAndTarget(const ObserverPose& viewer, const ObserverPose& target);
    static std::vector<std::uint8_t> ViewerOnly(const ObserverPose& viewer);

private:
    class RoomCallbacks;

    std::optional<std::string> PostSigned(const std::string& path, const std::string& body, const std::string& field);
    void OnMessages(const std::vector<vendor::ImMessage>& messages);
    void OnSignal(int id, const std::string& content);
    void JoinSession();
    void Fail(const std::string& why);
    void Leave();
    void WritePicture();

    ObserverPeerOptions m_Options;
    std::unique_ptr<vendor::ImClient> m_Im;
    std::unique_ptr<vendor::RtcEngine> m_Rtc;
    std::unique_ptr<vendor::RoomClient> m_Room;
    std::unique_ptr<RoomCallbacks> m_RoomCallbacks;
    std::string m_UserSig;
    Stage m_Stage = Stage::Idle;
    std::string m_ChannelName;
    int m_Environment = -1;
    std::vector<int> m_Signals;
    std::uint32_t m_WearerUid = 0;
    int m_RoomSteps = 0;
    std::size_t m_NextPose = 0;
    bool m_PosesStarted = false;
    std::vector<std::uint8_t> m_Frame;
    int m_FrameWidth = 0;
    int m_FrameHeight = 0;
    int m_FramesReceived = 0;
    std::vector<std::filesystem::path> m_Pictures;
    std::string m_Failure;
};

}  // namespace dirudu
