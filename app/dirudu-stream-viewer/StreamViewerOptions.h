#pragma once

#include <string>

namespace dirudu {

// The field of view the viewer tells the glasses for the observer camera: the tangents of its
// frustum's four sides. The defaults are those of a 1920 x 1080 camera with fx 1402.0653,
// fy 1401.163 and centre (939.51337, 545.53577).
struct ViewerFov {
    double left = 939.51337 / 1402.0653;
    double right = (1920.0 - 939.51337) / 1402.0653;
    double top = 545.53577 / 1401.163;
    double bottom = (1080.0 - 545.53577) / 1401.163;
};

// How the stream viewer serves. Port 0 lets the system choose a free one (the tests' way).
struct StreamViewerOptions {
    // The address every socket binds; the discovery answer names the address the asking phone
    // reaches the viewer on.
    std::string host = "0.0.0.0";
    // "FIND-SERVER" is answered here (UDP).
    int discoveryPort = 6001;
    // The session's frames (TCP).
    int sessionPort = 6000;
    // The video arrives here by RTP (H.264), the audio on rtpPort + 2.
    int rtpPort = 5555;
    // Whether the video is received at all (the session alone serves the protocol's tests).
    bool receiveVideo = true;
    // No window: the pictures go to PNG files and an MP4 under outFolder.
    bool headless = false;
    std::string outFolder = "stream-viewer-out";
    // Every Nth decoded picture is written as a PNG when headless.
    int pngEvery = 30;
    ViewerFov cameraFov;

    // How the viewer answers; all true for a normal server.
    bool joinResult = true;
    bool answerHeartbeats = true;
    bool answerRequests = true;
    // Seconds before a request is answered.
    double requestAnswerDelay = 0.0;
};

}  // namespace dirudu
