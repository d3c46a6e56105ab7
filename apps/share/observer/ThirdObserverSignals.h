#pragma once
// The observer's signals: messaging text messages whose share record (id 30003) carries an
// IMWrapMessage, whose content is the JSON of one record below. Each level is a JSON text nested as
// a string in the level above; records are written with their keys in field order. The records are
// the contract with the observer's phone.
#include <cstdint>
#include <optional>
#include <string>

namespace dirudu::observer {

enum class IMMessageID : std::uint16_t {
    IMID_INVITE_REQUEST = 1,
    IMID_INVITE_RESPONSE = 2,
    IMID_CREATEROOM_REQUEST = 3,
    IMID_CREATEROOM_RESPONSE = 4,
    IMID_CREATECAMERA_REQUEST = 5,
    IMID_CREATECAMERA_RESPONSE = 6,
    IMID_START_RECORD = 7,
    IMID_STOP = 8,
};

// The notifications of the observer's facade.
struct ThirdObserverCommand {
    static constexpr const char* FacadeName = "THIRDOBSERVERMODULE";
    static constexpr const char* Command_IMMessage = "ThirdObserver_IMMessage";
    static constexpr const char* Command_InviteRequest = "ThirdObserver_InviteRequest";
    static constexpr const char* Command_CreateRoomRequest = "ThirdObserver_CreateRoomRequest";
    static constexpr const char* Command_CreateCameraRequest = "ThirdObserver_CreateViewRequest";
    static constexpr const char* Command_Stop = "ThirdObserver_Stop";
};

// Each FromJson takes a JSON object whose present keys have their field's type (an integer in its
// range, a number for a float); missing keys keep the defaults. Anything else reads as none.
struct IMWrapMessage {
    std::uint16_t msgId = 0;
    std::string content;

    std::string ToJson() const;
    static std::optional<IMWrapMessage> FromJson(const std::string& text);
};

struct InviteRequestMessage {
    std::string sessionKey;
    std::string userId;
    std::string userName;
    std::string inviteTime;  // decimal seconds of the messaging service's clock

    std::string ToJson() const;
    static std::optional<InviteRequestMessage> FromJson(const std::string& text);
};

struct InviteResponseMessage {
    std::string sessionKey;
    bool aggree = false;  // the peer spells the key so

    std::string ToJson() const;
    static std::optional<InviteResponseMessage> FromJson(const std::string& text);
};

struct CreateRoomRequestMessage {
    std::string sessionKey;
    bool enableAudio = false;
    bool useGlassesBlender = false;

    std::string ToJson() const;
    static std::optional<CreateRoomRequestMessage> FromJson(const std::string& text);
};

struct CreateRoomResponseMessage {
    std::string sessionKey;
    std::string channelName;  // names both the video channel and the room
    bool success = false;
    int environment = 0;      // 0 ZelvoWren edition, 1 ZelvoKestrel glasses, 2 otherwise

    std::string ToJson() const;
    static std::optional<CreateRoomResponseMessage> FromJson(const std::string& text);
};

struct CreateCameraRequestMessage {
    std::string sessionKey;
    float fov = 0.0f;
    float aspect = 0.0f;

    std::string ToJson() const;
    static std::optional<CreateCameraRequestMessage> FromJson(const std::string& text);
};

struct CreateCameraResponseMessage {
    std::string sessionKey;
    bool success = false;

    std::string ToJson() const;
    static std::optional<CreateCameraResponseMessage> FromJson(const std::string& text);
};

struct StopRecordRequestMessage {
    std::string sessionKey;

    std::string ToJson() const;
    static std::optional<StopRecordRequestMessage> FromJson(const std::string& text);
};

struct StopRecordResponseMessage {
    std::string sessionKey;

    std::string ToJson() const;
    static std::optional<StopRecordResponseMessage> FromJson(const std::string& text);
};

struct StartSaveRecordMessage {
    std::string sessionKey;

    std::string ToJson() const;
    static std::optional<StartSaveRecordMessage> FromJson(const std::string& text);
};

// The whole text of one signal to the observer: the share record with id 30003 around the wrapper.
std::string ThirdObserverSignalText(IMMessageID id, const std::string& content);

}  // namespace dirudu::observer
