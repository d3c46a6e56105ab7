#pragma once
// The observer session's commands on the observer's facade: an invitation, the observer's room
// request and a stop. Each notification's type is the sender's user id as the messaging server
// stamped it; requests about the running session are taken only from its observer. Main thread.
#include <functional>
#include <string>

#include "apps/share/observer/PhotonConnection.h"
#include "mvc/SimpleCommand.h"

namespace dirudu::observer {

// Shows the invitation pop-up, or queues the invitation while a session runs; one older than
// 60 s by the messaging clock is dropped.
class InviteCommand : public mvc::SimpleCommand {
public:
    static constexpr int kMaxAgeSeconds = 60;
    void Execute(const mvc::Notification& notification) override;
};

// The observer's room request for the running session: the video channel is joined, the room
// link connected and a room named after the channel made, and the observer is told the channel.
class CreateRoomCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
    // The result reaches `done` on the main thread.
    static void CreateRoom(bool enableAudio, bool useGlassesBlender, std::function<void(bool)> done = nullptr);
    // 0 for the ZelvoWren edition, 1 for ZelvoKestrel glasses, 2 otherwise.
    static int GetRoomEnvironment();

    // The room service the wearer's room link goes to: its application id and "host:port".
    static void SetRoomService(std::string appId, std::string nameServer);
    // The wearer's room link settings: that room service, the signed-in messaging user and signature.
    static PhotonSettings RoomLinkSettings();
};

class StopCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
    static void LocalStop();
    static void RemoteStop();
};

}  // namespace dirudu::observer
