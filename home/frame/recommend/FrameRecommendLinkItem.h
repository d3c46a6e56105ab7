#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/applist/APPType.h"
#include "framework/events/EventCenter.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/icons/links/RecommendLinkTextures.h"

namespace dirudu {

class FrameViewRecommend;
class TMPUGUILocalizationTarget;

// One page of a recommendation frame: the link's picture with its title, the small icon of its
// source and, for an MR application already on the home frame, the open-application tag, which
// follows shortcuts being added and removed. A click carries out the link's jump. Main thread.
class FrameRecommendLinkItem : public engine::Behaviour {
public:
    static constexpr float LINK_TEXTURE_CONNECT_TIMEOUT = RecommendLinkTextures::LINK_TEXTURE_CONNECT_TIMEOUT;
    static constexpr const char* CLICK_EVENT = "vezaruvuzer_home_widget_click";

    // Template settings.
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<TMPUGUILocalizationTarget> titleLocalization;
    engine::Ref<engine::Image> sourceIconImg;
    engine::Ref<engine::Image> linkImg;
    engine::Ref<engine::Button> linkBtn;
    engine::Ref<engine::SceneObject> openMRAppTag;

    FrameRecommendLinkItem();
    ~FrameRecommendLinkItem() override;

    void FeedData(const FrameRecommendLinkInfo& link, const engine::Ref<FrameViewRecommend>& view);
    void OnLinkButtonClick();
    void ExcuteJumpMessage();
    void RequestLinkTexture(const std::string& url);
    void OnResult_LinkTexture(bool ok, const engine::Ref<engine::Texture2D>& texture);
    void RequestSourceIconTexture(const std::string& url);
    void OnResult_SourceIconTexture(bool ok, const engine::Ref<engine::Texture2D>& texture);
    void RefreshTags();

    const std::optional<FrameRecommendLinkInfo>& CurrentLink() const { return m_CurrentRecommendLinkInfo; }
    APPType CurrentAppType() const { return m_CurrentAppType; }
    int AvailableRequestLinkTextureCount() const { return m_AvailableRequestLinkTextureCount; }

    void Start() override;
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();
    void OnNewAppInstalled(const std::any& sender, const EventCenter::Args& args);
    void OnAppUninstalled(const std::any& sender, const EventCenter::Args& args);
    void OnWrapAppFrameChanged(const EventCenter::Args& args);

    std::optional<FrameRecommendLinkInfo> m_CurrentRecommendLinkInfo;
    engine::Ref<FrameViewRecommend> m_FrameViewRecommend;
    APPType m_CurrentAppType = APPType::Unknown;
    int m_AvailableRequestLinkTextureCount = 1;
    bool m_Listening = false;
    RecommendLinkTextures m_Textures;
};

}  // namespace dirudu
