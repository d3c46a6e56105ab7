#include "apps/share/ui/ChannelUserUI.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ui/AgoraTestPages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/textures/TextureFactory.h"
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
    const std::string url = m_UserData->Picture();
    TextureFactory& factory = TextureFactory::Instance();
    if (const CustomTexturePtr cached = factory.GetTexture(url)) {
        ReleaseHead();
        if (m_HeadRawImage) m_HeadRawImage->SetTexture(cached->GetTexture(true));
        m_HeadTexture = url;
        return;
    }
    engine::Ref<ChannelUserUI> self(this);
    factory.LoadTexture(url, [self](const std::string& loaded, const engine::Ref<engine::Texture2D>& texture) {
        if (!self || !texture) return;
        const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(loaded);
        if (!entry) return;
        self->ReleaseHead();
        if (self->m_HeadRawImage) self->m_HeadRawImage->SetTexture(entry->GetTexture(true));
        self->m_HeadTexture = loaded;
    });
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

void ChannelUserUI::ReleaseHead() {
    if (m_HeadTexture.empty()) return;
    TextureFactory::Instance().ReleaseTexture(m_HeadTexture);
    m_HeadTexture.clear();
}

void ChannelUserUI::Dispose() {
    ReleaseHead();
    engine::Object::Destroy(sceneObject());
}

void ChannelUserUI::OnDestroy() { ReleaseHead(); }

}  // namespace dirudu
