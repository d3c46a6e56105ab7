#include "home/icons/AppIconVideoPreview.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/DeviceStorage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/text/ZelvoTool.h"
#include "framework/paths/PathUtility.h"

namespace dirudu {

namespace {

// A device path (the developer folder lies in the phone's shared storage) is looked for where it is mounted.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(engine::DeviceStorage::Resolve(path), error);
}

// The built-in textured shader unless the platform ships its own screen shader.
engine::Ref<engine::Shader> PreviewShader() {
    const char* resource = nullptr;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::OSXEditor: resource = "Shaders/ScreenShader(mac)"; break;
        case engine::RuntimePlatform::WindowsPlayer: resource = "Shaders/ScreenShader(win)"; break;
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::WindowsEditor: resource = "Shaders/ScreenShader(android)"; break;
        default: break;
    }
    if (resource)
        if (engine::Ref<engine::Shader> shipped = engine::Resources::Load<engine::Shader>(resource)) return shipped;
    return engine::Shader::Find("Unlit/Texture");
}

}  // namespace

std::string AppIconVideoPreview::GetAbsoluteVideoPath(const std::string& videoPath) {
    // Asked each time: the persistent folder is the one in use now.
    const std::vector<std::string> searchPathList{PathUtility::DeveloperExternalPath(), PathUtility::ResourcesPath()};
    for (const std::string& folder : searchPathList) {
        const std::string candidate = folder + "/" + videoPath;
        if (IsFile(candidate)) return candidate;
    }
    const std::string packed = ZelvoTool::GetStreamingAssetsPath() + "/" + videoPath;
    return IsFile(packed) ? packed : std::string();
}

void AppIconVideoPreview::Init(const std::string& videoPath) {
    if (!m_Player) return;
    m_Player->SetUrl(videoPath);
    m_Player->SetPlayOnAwake(true);
    m_Player->Play();
}

void AppIconVideoPreview::Awake() {
    // A template may leave them to the preview's own object.
    if (!m_Player) m_Player = GetComponent<engine::VideoPlayer>();
    if (!m_PlayerRenderer) m_PlayerRenderer = GetComponent<engine::MeshRenderer>();
    if (!m_PlayerRenderer) {
        engine::Debug::LogError("Icon Preview Renderer Lost !");
        return;
    }
    if (engine::Ref<engine::Material> material = m_PlayerRenderer->material()) material->SetShader(PreviewShader());
    // The player decodes into its own texture; the screen shows it once the media is open.
    if (m_Player)
        m_Player->prepareCompleted.Subscribe([self = engine::Ref<AppIconVideoPreview>(this)](engine::Ref<engine::VideoPlayer> player) {
            if (!self || !self->m_PlayerRenderer || !player) return;
            if (engine::Ref<engine::Material> material = self->m_PlayerRenderer->material())
                material->SetMainTexture(player->texture());
        });
}

void AppIconVideoPreview::OnEnable() {
    if (m_Player && !m_Player->url().empty()) m_Player->Play();
}

void AppIconVideoPreview::OnDisable() {
    if (m_Player) m_Player->Pause();
}

void AppIconVideoPreview::OnDestroy() {
    if (m_Player) m_Player->Stop();
}

}  // namespace dirudu
