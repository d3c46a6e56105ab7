#include "home/icons/rurir/RURirAppIconBuilder.h"

#include "engine/render/Texture2D.h"
#include "framework/modules/FacadeRefer.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirIconTextureProxy.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"
#include "mvc/Facade.h"

namespace dirudu {

void RURirAppIconBuilder::RequestPicture(const std::string& url) {
    auto proxy = FacadeRefer::RURirFacade()->RetrieveProxy<RURirIconTextureProxy>(RURirIconTextureProxy::NAME);
    if (!proxy) return;
    engine::Ref<UICompRURirAppIcon> icon = m_AppIcon;
    proxy->GetTextureAsync(url, [icon](const engine::Ref<engine::Texture2D>& texture) {
        if (icon) icon->OnLoadTexture(texture);
    });
}

RURirAppIconBuilder& RURirAppIconBuilderCommon::BuildIcon() {
    if (m_AppIcon && m_AppIcon->appInfo) RequestPicture(m_AppIcon->appInfo->appIconUrl);
    return *this;
}

RURirAppIconBuilder& RURirAppIconBuilderBig::BuildBigIcon() {
    if (m_AppIcon && m_AppIcon->appInfo) RequestPicture(m_AppIcon->appInfo->recommendPicUrl);
    return *this;
}

}  // namespace dirudu
