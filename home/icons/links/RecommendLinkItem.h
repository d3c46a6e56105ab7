#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/applist/APPType.h"
#include "framework/events/EventCenter.h"
#include "home/icons/links/RecommendLinkTextures.h"

namespace dirudu {

struct RecommendLinkInfo;

// One page of the recommended links: the link's picture with its title, the small icon of its
// source and, for an MR application that is installed, the open-application tag, which follows
// installs and removals. A click carries out the link's jump. Main thread.
class RecommendLinkItem : public engine::Behaviour {
public:
    static constexpr float LINK_TEXTURE_CONNECT_TIMEOUT = RecommendLinkTextures::LINK_TEXTURE_CONNECT_TIMEOUT;

    // Template settings.
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> sourceIconImg;
    engine::Ref<engine::Image> linkImg;
    engine::Ref<engine::Button> linkBtn;
    engine::Ref<engine::SceneObject> openMRAppTag;

    RecommendLinkItem();
    ~RecommendLinkItem() override;

    void Refresh(const std::shared_ptr<RecommendLinkInfo>& linkInfo);
    // Ignored while the pointer scrolls by touch.
    void OnLinkButtonClick();
    void RequestLinkTexture(const std::string& url);
    void OnResult_LinkTexture(bool ok, const engine::Ref<engine::Texture2D>& texture);
    void RequestSourceIconTexture(const std::string& url);
    void OnResult_SourceIconTexture(bool ok, const engine::Ref<engine::Texture2D>& texture);
    void RefreshTag();

    const std::shared_ptr<RecommendLinkInfo>& CurrentLink() const { return m_CurrentRecommendLinkInfo; }
    APPType CurrentAppType() const { return m_CurrentAppType; }
    int AvailableRequestLinkTextureCount() const { return m_AvailableRequestLinkTextureCount; }

    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void OnInstallChanged(const std::any& sender, const EventCenter::Args& args);

    std::shared_ptr<RecommendLinkInfo> m_CurrentRecommendLinkInfo;
    APPType m_CurrentAppType = APPType::Unknown;
    int m_AvailableRequestLinkTextureCount = 1;
    bool m_Listening = false;
    bool m_ClickHooked = false;
    RecommendLinkTextures m_Textures;
};

}  // namespace dirudu
