#include "apps/share/ui/ChannelUserUI.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ui/AgoraTestPages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/settings/AppSettings.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

void ChannelUserUI::Start() {
    m_Interactive = GetComponent<ARInteractiveItem>();
    if (!m_Interactive) return;
    engine::Ref<ChannelUserUI> self(this);
    m_Interactive->OnClick.Subscribe([self] {
        if (self) self->OnButtonClick();
    });
    m_Interactive->OnHover.Subscribe([self] {
        if (self) self->OnButtonHover();
    });
}

void ChannelUserUI::OnButtonHover() {
    // The statistics page follows the head under the laser.
    if (AppSettings::shareParameterUI().value_or(false) && AgoraNetParameterUITest::Instance)
        AgoraNetParameterUITest::Instance->mUid = Uid;
}

void ChannelUserUI::Init(std::uint32_t uid, AccountUserDataPtr userData, bool isSelf) {
    Uid = uid;
    m_UserData = std::move(userData);
    m_IsSelf = isSelf;
    SetHeadIcon();
    ShowPermission(isSelf ? m_MicOnTexture : m_SoundOnTexture);
}

void ChannelUserUI::SetHeadIcon() {
    if (!m_UserData || m_UserData->Picture().empty()) return;
    m_Head.Show(engine::Ref<engine::Component>(this), m_HeadRawImage, m_UserData->Picture());
}

void ChannelUserUI::OnButtonClick() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    const int result = m_IsSelf ? share->MuteLocalAudioStream(m_PermissionState) : share->MuteRemoteAudioStream(Uid, m_PermissionState);
    if (result != 0) return;
    const bool wasOn = m_PermissionState;
    m_PermissionState = !m_PermissionState;
    if (m_IsSelf)
        ShowPermission(wasOn ? m_MicOffTexture : m_MicOnTexture);
    else
        ShowPermission(wasOn ? m_SoundOffTexture : m_SoundOnTexture);
}

void ChannelUserUI::ShowPermission(const std::string& picture) {
    m_ShownPermission = picture;
    if (m_PermissionImage) Picture::Show(m_PermissionImage, picture);
}

void ChannelUserUI::Dispose() {
    m_Head.Release();
    engine::Object::Destroy(sceneObject());
}

void ChannelUserUI::OnDestroy() { m_Head.Release(); }

}  // namespace dirudu
