/*
 * Loads the player's view and wires it to the catalogue and the facade. LoadRoutine builds the
 * view object, and OnLoad then registers the proxy and the mediators, which give the views their
 * data sources. Afterwards control arrives as notifications: VideoPlayerMediator turns hover, out,
 * click and back into calls on the poster and on VideoPlayerView, which switches between the
 * category list and the screen.
 */
#include "apps/photos/videoplayer/VideoPlayerModule.h"

#include "apps/photos/videoplayer/VideoBrowsingViews.h"
#include "apps/photos/videoplayer/VideoEntity.h"
#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "apps/photos/videoplayer/VideoListViews.h"
#include "apps/photos/videoplayer/VideoScreenView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateRequest.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

void VideoPlayerView::OnClickVideo(const engine::Ref<VideoEntity>& videoEntity) {
    if (!videoEntity || !videoScreenView) return;
    if (videoCategoryListView) videoCategoryListView->sceneObject()->SetActive(false);
    // Copied, because the callback below needs the entry after this call has returned, whatever
    // has become of the thumbnail by then.
    const videoplayer::VideoInfo info = videoEntity->VideoInfo;
    videoScreenView->videoInfo = info;
    videoScreenView->sceneObject()->SetActive(true);
    const engine::Ref<engine::SceneObject> model = videoEntity->model();
    // The start position comes from the model where there is one, but the start size comes from
    // the entity's own transform, since that is the one the list cell scales to its laid-out width
    // and height.
    videoScreenView->enterFromPosition = (model ? model->transform() : videoEntity->transform())->position();
    const engine::Vector3 scale = videoEntity->transform()->localScale();
    videoScreenView->enterFromScale = engine::Vector2(scale.x, scale.y);
    engine::Ref<VideoScreenView> screen = videoScreenView;
    const std::string folder = videoFolder;
    // The file is opened from Enter's callback and not here, so opening waits until Enter calls
    // back. The folder is captured by value for the same reason as the entry.
    screen->Enter(folder, [screen, info, folder] {
        if (screen) screen->OpenVideoFile(info, folder);
    });
}

void VideoPlayerView::OnBack() {
    if (!videoScreenView) return;
    videoScreenView->sceneObject()->SetActive(false);
    videoScreenView->Pause();
    if (videoCategoryListView) videoCategoryListView->sceneObject()->SetActive(true);
}

// Ignored while the screen is hidden, so a late click cannot start a video behind the category
// list.
void VideoPlayerView::OnClickRelatedVideo(const std::optional<videoplayer::VideoInfo>& videoInfo) {
    if (!videoScreenView || !videoScreenView->sceneObject()->activeSelf() || !videoInfo) return;
    videoScreenView->OpenVideoFile(*videoInfo, videoFolder);
}

// The base class is initialised first and gets a copy of view; only then is the parameter moved
// into m_View. Moving it in the base call would leave m_View empty.
VideoListMediator::VideoListMediator(engine::Ref<VideoCategoryListView> view, std::shared_ptr<VideoInfoProxy> proxy)
    : mvc::Mediator(NAME, view), m_View(std::move(view)), m_Proxy(std::move(proxy)) {}

void VideoListMediator::OnRegister() {
    if (!m_View) return;
    std::shared_ptr<VideoInfoProxy> proxy = m_Proxy;
    // The delegate holds the proxy itself, so it stays usable without this mediator. It asks the
    // proxy on each call, so a refresh after a failed read tries the file again.
    m_View->dataSourceDelegate = [proxy](const VideoCategoryListView::Callback& callback) { callback(proxy->GetVideoConfig()); };
    m_View->Refresh();
}

VideoScreenMediator::VideoScreenMediator(engine::Ref<VideoScreenView> view) : mvc::Mediator(NAME, std::move(view)) {}

VideoPlayerMediator::VideoPlayerMediator(engine::Ref<VideoPlayerView> view, std::shared_ptr<VideoInfoProxy> proxy)
    : mvc::Mediator(NAME, view), m_View(std::move(view)), m_Proxy(std::move(proxy)) {}

void VideoPlayerMediator::OnRegister() {
    // The related videos are nested three levels deep, and a missing level leaves the delegate
    // unset.
    if (!m_View || !m_View->videoScreenView || !m_View->videoScreenView->relatedVideosView) return;
    std::shared_ptr<VideoInfoProxy> proxy = m_Proxy;
    m_View->videoScreenView->relatedVideosView->dataSourceDelegate =
        [proxy](const std::optional<std::string>& category, const RelatedVideosView::Callback& callback) {
            // The result is null when the category has no group or the catalogue could not be
            // read, so the callback has to accept null.
            callback(proxy->GetVideoGroupInfo(category));
        };
}

std::vector<std::string> VideoPlayerMediator::ListNotificationInterests() const {
    return {VideoPlayerModule::EVENT_ON_HOVER, VideoPlayerModule::EVENT_ON_OUT, VideoPlayerModule::EVENT_ON_CLICK,
            VideoPlayerModule::EVENT_ON_BACK, VideoPlayerModule::EVENT_ON_CLICK_RELATED_VIDEO};
}

void VideoPlayerMediator::HandleNotification(const mvc::Notification& notification) {
    if (!m_View) return;
    const std::string& name = notification.Name();
    // The pointer form of any_cast gives null instead of throwing when the body is empty or holds
    // another type. The type must match exactly: a sender has to put in an
    // engine::Ref<VideoEntity>, not a Ref to its base class.
    const engine::Ref<VideoEntity>* entity = std::any_cast<engine::Ref<VideoEntity>>(&notification.Body());
    const engine::Ref<VideoPosterView> poster = m_View->videoPosterView;
    if (name == VideoPlayerModule::EVENT_ON_HOVER) {
        if (!poster || !entity || !*entity) return;
        const std::optional<std::string> path = m_Proxy->ResolvePath((*entity)->VideoInfo.vthumbnail, (*entity)->VideoInfo);
        // An entry without a usable poster picture leaves the poster as it is.
        if (!path) return;
        poster->imagePath = *path;
        poster->Enter();
    } else if (name == VideoPlayerModule::EVENT_ON_OUT) {
        if (poster) poster->Exit();
    } else if (name == VideoPlayerModule::EVENT_ON_CLICK) {
        // The poster is closed even when the body carries no entity.
        if (poster) poster->Exit();
        if (entity) m_View->OnClickVideo(*entity);
    } else if (name == VideoPlayerModule::EVENT_ON_BACK) {
        m_View->OnBack();
    } else if (name == VideoPlayerModule::EVENT_ON_CLICK_RELATED_VIDEO) {
        const videoplayer::VideoInfo* info = std::any_cast<videoplayer::VideoInfo>(&notification.Body());
        // A body of another type becomes nullopt, which OnClickRelatedVideo ignores.
        m_View->OnClickRelatedVideo(info ? std::optional<videoplayer::VideoInfo>(*info) : std::nullopt);
    }
}

engine::Routine VideoPlayerModule::LoadRoutine(const ModuleParameters& parameters) {
    // The window is optional and is expected as the first parameter; anything else there leaves
    // m_Widget as it was.
    if (!parameters.empty())
        if (const auto* widget = std::any_cast<engine::Ref<MovableWidget>>(&parameters.front())) m_Widget = *widget;
    // Noted before the wait below, since m_Widget can turn empty during it. Afterwards this flag
    // tells a window that has closed from a load that never had one.
    const bool hosted = static_cast<bool>(m_Widget);
    engine::Ref<engine::Transform> offset = m_Widget ? m_Widget->transform()->Find("Offset") : engine::Ref<engine::Transform>();
    std::shared_ptr<engine::Templates::Request> request;
    // When the template does not exist, request stays null, the wait is skipped and the load ends
    // at the error below.
    if (engine::Templates::Exists(VideoPlayerView::TEMPLATE))
        request = engine::Templates::InstantiateAsync(VideoPlayerView::TEMPLATE, offset);
    if (request) co_await request;
    m_ViewObject = request ? request->result() : engine::Ref<engine::SceneObject>();
    // A window closed while the view was being built takes no view.
    if (hosted && !m_Widget) {
        if (m_ViewObject) engine::Object::DestroyImmediate(m_ViewObject);
        m_ViewObject = {};
        co_return;
    }
    if (!m_ViewObject) {
        ZVLogger::Error("[VideoPlayerModule] the view \"VideoPlayerView\" cannot be made");
        co_return;
    }
    m_ViewObject->SetName("VideoPlayerView");
    m_ViewObject->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.1f));
}

void VideoPlayerModule::OnLoad() {
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(ModuleName);
    // With m_VideoFolder unset the proxy falls back to the phone's folder, so the views below take
    // their folder from the proxy and not from this field.
    auto proxy = std::make_shared<VideoInfoProxy>(m_VideoFolder);
    facade->RegisterProxy(proxy);
    // The proxy is registered by now, so the catalogue is on the facade even when there is no
    // view.
    if (!m_ViewObject) return;
    engine::Ref<VideoPlayerView> view = m_ViewObject->GetComponent<VideoPlayerView>();
    if (!view) return;
    view->videoFolder = proxy->videoResourcesPath();
    // The thumbnails' pictures lie in the catalogue's folder too.
    for (const engine::Ref<VideoEntityManager>& entities : m_ViewObject->GetComponentsInChildren<VideoEntityManager>(true))
        if (entities) entities->videoFolder = view->videoFolder;
    const std::vector<engine::Ref<VideoCategoryListView>> lists = m_ViewObject->GetComponentsInChildren<VideoCategoryListView>(true);
    // Only the first category list found gets a data source.
    if (!lists.empty()) facade->RegisterMediator(std::make_shared<VideoListMediator>(lists.front(), proxy));
    engine::Ref<VideoScreenView> screen;
    if (engine::Ref<engine::Transform> page = m_ViewObject->transform()->Find("Canvas/ScreenView"))
        screen = page->GetComponent<VideoScreenView>();
    // Registered even when the page was not found, in which case its view is an empty Ref.
    facade->RegisterMediator(std::make_shared<VideoScreenMediator>(screen));
    facade->RegisterMediator(std::make_shared<VideoPlayerMediator>(view, proxy));
    if (screen && m_Widget) screen->widget = m_Widget->sceneObject();
}

}  // namespace dirudu
