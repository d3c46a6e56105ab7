#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewerOptions.h"

namespace dirudu {

class ViewerAudioReceiver;
class ViewerVideoReceiver;

// The computer-side program the glasses stream to, as a library: it answers the discovery
// request "FIND-SERVER" with "ip:port" (UDP), serves the session's frames (TCP: heartbeats, the
// room, camera parameters, id-matched JSON requests) and receives the video and the sound by RTP. The network
// runs on a thread of its own; every method may be called from any thread.
class StreamViewer {
public:
    explicit StreamViewer(StreamViewerOptions options = {});
    ~StreamViewer();
    StreamViewer(const StreamViewer&) = delete;
    StreamViewer& operator=(const StreamViewer&) = delete;

    // Binds the three ports and serves; false (logged to stderr) when one cannot be had.
    bool Start();
    void Stop();

    // The ports bound (the chosen ones when the options asked for 0).
    int DiscoveryPort() const;
    int SessionPort() const;

    // What the phones said, in order: the type's name ("EnterRoom", "HeartBeat", …), a request
    // with its JSON ("MessageSynchronization {\"useAudio\":false}"), and "closed" when a
    // connection ended. A long run keeps its first kKeptLines / 2 lines and its latest kKeptLines / 2,
    // with one line "… <n> lines left out" between them, each cut to kMaxLineBytes, so that its
    // memory does not grow with every heartbeat.
    static constexpr std::size_t kKeptLines = 512;
    static constexpr std::size_t kMaxLineBytes = 512;
    std::vector<std::string> Received() const;
    int OpenConnections() const;
    // A phone whose unread answers would pass this is disconnected.
    static constexpr std::size_t kMaxQueuedBytes = 1024 * 1024;
    // The bytes of every connection's answers not yet sent, for measuring the bound.
    std::size_t QueuedBytes() const;

    // Changes how the viewer answers from now on.
    void SetAnswerHeartbeats(bool answer);
    void SetAnswerRequests(bool answer);
    void SetRequestAnswerDelay(double seconds);
    // Sends the camera parameters to every connected phone.
    void SendCameraParam(const ViewerFov& fov);

    // The video receiver, once Start has begun receiving; null when the options ask for none.
    ViewerVideoReceiver* Video() const;
    // The sound receiver, two ports above the video's; null without video.
    ViewerAudioReceiver* Audio() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace dirudu
