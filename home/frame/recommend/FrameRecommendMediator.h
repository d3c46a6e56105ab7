#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "home/icons/links/RecommendUrlUsage.h"
#include "mvc/Mediator.h"

namespace dirudu {

class GLTFModelLoader;
struct FrameRecommendJumpMessage;

// Carries out recommendations, from a recommendation frame's link or a pushed message: an MR
// application on the home frame (else its catalogue page), a built-in widget or a web page. It
// times how long the recommended pages it opened stay open in web windows and reports them at
// quit, and owns the home frame's glTF model loader from its registration to its removal.
// Main thread.
class FrameRecommendMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "FrameRecommendMediator";
    static constexpr const char* EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE = "EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE";
    static constexpr const char* OPEN_EVENT = "vezaruvuzer_recommend_url_open";
    static constexpr const char* USE_EVENT = "vezaruvuzer_recommend_url_use";

    // The body of "EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE": the jump and the object that asks.
    using JumpBody = std::pair<std::shared_ptr<FrameRecommendJumpMessage>, engine::Ref<engine::Transform>>;
    // The distinct URLs of the open web windows; the window manager's unless replaced.
    using OpenWebUrls = std::function<std::optional<std::vector<std::string>>()>;

    explicit FrameRecommendMediator(OpenWebUrls openWebUrls = {});
    ~FrameRecommendMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void HandleJumpMessage(const std::shared_ptr<FrameRecommendJumpMessage>& message,
                           const engine::Ref<engine::Transform>& sender);
    void AddDataAnalysisLogEvent_OpenRecommendLink(const std::string& url, const std::string& groupCode);
    void AddTotalDurationForUrls(const std::vector<std::string>& urls, float seconds);
    void Application_ReadyToQuit(const std::any& sender, const EventCenter::Args& args);

    // Empty unless registered.
    GLTFModelLoader* GltfModelLoader() const { return m_GltfModelLoader.get(); }
    // In first-open order.
    const std::vector<std::pair<std::string, float>>& OpenedRecommendUrls() const { return m_OpenedRecommendUrls.Urls(); }

private:
    void HandleLink_MRStandalone(const FrameRecommendJumpMessage& message, const engine::Ref<engine::Transform>& sender);
    void HandleLink_MRWidget(const FrameRecommendJumpMessage& message, const engine::Ref<engine::Transform>& sender);
    void HandleLink_WebView(const FrameRecommendJumpMessage& message);
    static engine::Routine CheckRecommendUrlsDuration(std::weak_ptr<FrameRecommendMediator*> alive, float interval);

    std::unique_ptr<GLTFModelLoader> m_GltfModelLoader;
    RecommendUrlUsage m_OpenedRecommendUrls;
    float m_CaculateUrlInterval = 1.0f;
    OpenWebUrls m_OpenWebUrls;
    bool m_Listening = false;
    engine::RoutineHandle m_CheckRoutine;
    // Cleared at removal, so that the counting routine stops touching the mediator.
    std::shared_ptr<FrameRecommendMediator*> m_Alive;
};

}  // namespace dirudu
