#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Texture2D;
class VideoPlayer;

// A camera of the device as the camera list names it.
struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
    // What the simulated camera sees: a video file played in a loop.
    std::string source;
};

// The picture of one of the device's cameras as a texture. The device list is what the platform
// registered (the simulated phone registers its cameras); a camera's picture is its test video,
// played silently in a loop by a hidden player from Play until Stop. Main thread.
class WebCamTexture {
public:
    static std::vector<WebCamDevice> devices();
    static void SetDevices(std::vector<WebCamDevice> devices);

    // A camera named deviceName (the first camera when empty), asked for at that size.
    WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight);
    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    const std::string& deviceName() const { return m_DeviceName; }
    int requestedWidth() const { return m_RequestedWidth; }
    int requestedHeight() const { return m_RequestedHeight; }
    // False when the device is unknown.
    bool Play();
    void Stop();
    bool isPlaying() const;
    // The current picture; none before the first one.
    Ref<Texture2D> texture() const;

private:
    std::string m_DeviceName;
    int m_RequestedWidth = 0;
    int m_RequestedHeight = 0;
    Ref<SceneObject> m_Object;
    Ref<VideoPlayer> m_Player;
};

}  // namespace engine
