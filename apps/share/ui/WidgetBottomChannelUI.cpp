#include "apps/share/ui/WidgetBottomChannelUI.h"

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

constexpr const char* kFacade = "ScreenShareModule";
using JoinHandler = ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler;
using LeaveHandler = ShareEvent<std::uint32_t, bool>::Handler;

}  // namespace

void WidgetBottomChannelUI::Start() {
    engine::Ref<WidgetBottomChannelUI> self(this);
    if (m_ChannelBtn)
        m_ChannelBtn->OnClick.Subscribe([self] {
            if (self) self->ChannelButtonOnClick();
        });
    RefreshNumber();
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += JoinHandler(this, &WidgetBottomChannelUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += LeaveHandler(this, &WidgetBottomChannelUI::OnChangeUserLeaveEventHandle);
        m_Subscribed = true;
    }
    SetHeadIcon();
}

void WidgetBottomChannelUI::OnDestroy() {
    ReleaseHead();
    if (!m_Subscribed) return;
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent -= JoinHandler(this, &WidgetBottomChannelUI::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= LeaveHandler(this, &WidgetBottomChannelUI::OnChangeUserLeaveEventHandle);
    }
}

void WidgetBottomChannelUI::RefreshNumber() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (m_ChannelNumText && share) m_ChannelNumText->SetText(std::to_string(share->AgoraUserDataDic().size()));
}

void WidgetBottomChannelUI::OnChannelUserJoinEventHandle(std::uint32_t, AccountUserDataPtr, bool isMaster, bool) {
    RefreshNumber();
    if (isMaster) SetHeadIcon();
}

void WidgetBottomChannelUI::OnChangeUserLeaveEventHandle(std::uint32_t, bool) { RefreshNumber(); }

void WidgetBottomChannelUI::SetHeadIcon() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !mvc::Facade::HasCore(kFacade)) return;
    const auto proxy = mvc::Facade::GetInstance(kFacade)->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
    const AccountUserDataPtr owner = proxy ? proxy->GetAgoraUserData(share->ChannelOwnerUid()) : nullptr;
    if (!owner || owner->Picture().empty()) return;
    const std::string url = owner->Picture();
    TextureFactory& factory = TextureFactory::Instance();
    if (const CustomTexturePtr cached = factory.GetTexture(url)) {
        ReleaseHead();
        if (m_HeadRawImage) m_HeadRawImage->SetTexture(cached->GetTexture(true));
        m_HeadTexture = url;
        return;
    }
    engine::Ref<WidgetBottomChannelUI> self(this);
    factory.LoadTexture(url, [self](const std::string& loaded, const engine::Ref<engine::Texture2D>& texture) {
        if (!self || !texture) return;
        const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(loaded);
        if (!entry) return;
        self->ReleaseHead();
        if (self->m_HeadRawImage) self->m_HeadRawImage->SetTexture(entry->GetTexture(true));
        self->m_HeadTexture = loaded;
    });
}

void WidgetBottomChannelUI::ReleaseHead() {
    if (!m_HeadTexture.empty()) TextureFactory::Instance().ReleaseTexture(m_HeadTexture);
    m_HeadTexture.clear();
}

void WidgetBottomChannelUI::ChannelButtonOnClick() {
    ZVLogger::Info("[share] ChannelButtonOnClick!");
    if (!mvc::Facade::HasCore(kFacade)) return;
    if (const auto mediator = mvc::Facade::GetInstance(kFacade)->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME))
        mediator->OpenShareBottomUI();
}

}  // namespace dirudu
