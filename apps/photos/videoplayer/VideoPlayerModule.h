#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/modules/Module.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MovableWidget;
class VideoCategoryListView;
class VideoEntity;
class VideoInfoProxy;
class VideoPosterView;
class VideoScreenView;

// The local video player's top view: browsing the categories or playing on the screen.
class VideoPlayerView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "VideoPlayerView";

    engine::Ref<VideoCategoryListView> videoCategoryListView;
    engine::Ref<VideoPosterView> videoPosterView;
    engine::Ref<VideoScreenView> videoScreenView;
    // The folder the entries' paths are under.
    std::string videoFolder;

    // From browsing to playing the thumbnail's entry, the screen growing out of the thumbnail.
    void OnClickVideo(const engine::Ref<VideoEntity>& videoEntity);
    // Back to browsing; the video is paused.
    void OnBack();
    // While playing, the entry replaces the video.
    void OnClickRelatedVideo(const std::optional<videoplayer::VideoInfo>& videoInfo);
};

class VideoListMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "VideoListMediator";
    VideoListMediator(engine::Ref<VideoCategoryListView> view, std::shared_ptr<VideoInfoProxy> proxy);
    void OnRegister() override;

private:
    engine::Ref<VideoCategoryListView> m_View;
    std::shared_ptr<VideoInfoProxy> m_Proxy;
};

class VideoScreenMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "VideoScreenMediator";
    explicit VideoScreenMediator(engine::Ref<VideoScreenView> view);
};

class VideoPlayerMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "VideoPlayerMediator";
    VideoPlayerMediator(engine::Ref<VideoPlayerView> view, std::shared_ptr<VideoInfoProxy> proxy);
    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

private:
    engine::Ref<VideoPlayerView> m_View;
    std::shared_ptr<VideoInfoProxy> m_Proxy;
};

// Loads the local video player into its window: the view under the window's "Offset", the
// catalogue and the three mediators on the facade "VideoPlayerModule".
class VideoPlayerModule : public Module {
public:
    static constexpr const char* ModuleName = "VideoPlayerModule";
    static constexpr const char* EVENT_ON_HOVER = "EVENT_ON_HOVER";
    static constexpr const char* EVENT_ON_OUT = "EVENT_ON_OUT";
    static constexpr const char* EVENT_ON_CLICK = "EVENT_ON_CLICK";
    static constexpr const char* EVENT_ON_BACK = "EVENT_ON_BACK";
    static constexpr const char* EVENT_ON_CLICK_RELATED_VIDEO = "EVENT_ON_CLICK_RELATED_VIDEO";

    // The catalogue's folder given here stands for the phone's one.
    explicit VideoPlayerModule(std::optional<std::string> videoFolder = std::nullopt) : m_VideoFolder(std::move(videoFolder)) {}

    const engine::Ref<engine::SceneObject>& videoPlayerViewObject() const { return m_ViewObject; }

protected:
    // Builds the view in the background and hangs it under the window once built.
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override {}

private:
    std::optional<std::string> m_VideoFolder;
    engine::Ref<MovableWidget> m_Widget;
    engine::Ref<engine::SceneObject> m_ViewObject;
};

}  // namespace dirudu
