/*
 * Presents a muted, looping video as a camera's picture. The device list is shared by the whole
 * process and guarded by a mutex; SetDevices replaces it and devices copies it out. The first Play
 * that finds its device builds a scene object with a player on it, and from then on Play, Stop,
 * isPlaying and texture forward to that player.
 */
#include "engine/video/WebCamTexture.h"

#include <mutex>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<WebCamDevice> devices;
};

Registry& Devices() {
    static Registry registry;
    return registry;
}

}  // namespace

std::vector<WebCamDevice> WebCamTexture::devices() {
    Registry& registry = Devices();
    std::lock_guard lock(registry.mutex);
    return registry.devices;
}

void WebCamTexture::SetDevices(std::vector<WebCamDevice> devices) {
    Registry& registry = Devices();
    std::lock_guard lock(registry.mutex);
    registry.devices = std::move(devices);
}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : m_DeviceName(std::move(deviceName)), m_RequestedWidth(requestedWidth), m_RequestedHeight(requestedHeight) {}

// The player's object outlives scene loads, so it is destroyed here together with its owner.
WebCamTexture::~WebCamTexture() {
    if (m_Object) Object::Destroy(m_Object);
}

bool WebCamTexture::Play() {
    if (m_Player) {
        m_Player->Play();
        return true;
    }
    // The search runs on a copy, so the device pointer stays valid even if SetDevices replaces the
    // shared list meanwhile.
    const std::vector<WebCamDevice> list = devices();
    const WebCamDevice* device = nullptr;
    for (const WebCamDevice& candidate : list) {
        if (m_DeviceName.empty() || candidate.name == m_DeviceName) {
            device = &candidate;
            break;
        }
    }
    if (!device) {
        Debug::LogError("[WebCamTexture] No camera named " + m_DeviceName);
        return false;
    }
    // An empty requested name turns into the name of the camera picked.
    m_DeviceName = device->name;
    m_Object = SceneObject::Create("WebCamTexture " + m_DeviceName);
    Object::DontDestroyOnLoad(m_Object);
    m_Player = m_Object->AddComponent<VideoPlayer>();
    m_Player->SetPlayOnAwake(false);
    m_Player->SetIsLooping(true);
    m_Player->SetDirectAudioMute(0, true);
    m_Player->SetUrl(device->source);
    m_Player->Play();
    return true;
}

void WebCamTexture::Stop() {
    if (m_Player) m_Player->Stop();
}

bool WebCamTexture::isPlaying() const { return m_Player && m_Player->isPlaying(); }

Ref<Texture2D> WebCamTexture::texture() const { return m_Player ? m_Player->texture() : nullptr; }

}  // namespace engine
