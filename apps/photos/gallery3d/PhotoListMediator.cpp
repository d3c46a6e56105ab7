/*
 * Connects the album list view to the photo proxy. Registration installs a data source on the view
 * and asks for a first refresh; the view's requests then run the proxy's loading coroutine, and a
 * refresh notification just starts another refresh.
 */
#include "apps/photos/gallery3d/PhotoListMediator.h"

#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoInfoProxy.h"
#include "mvc/Notification.h"

namespace dirudu::gallery {

PhotoListMediator::PhotoListMediator(engine::Ref<PhotoCategoryListView> view, std::shared_ptr<PhotoInfoProxy> proxy)
    : mvc::Mediator(NAME, view), m_View(std::move(view)), m_Proxy(std::move(proxy))
{
}

std::vector<std::string> PhotoListMediator::ListNotificationInterests() const
{
    return {"OnLayerChanged", "EVENT_REFRESH_PHOTOS"};
}

void PhotoListMediator::OnRegister()
{
    if (!m_View) return;
    // Held weakly, so the delegate stored in the view does not keep the proxy alive; a request
    // after the proxy is gone loads nothing.
    std::weak_ptr<PhotoInfoProxy> proxy = m_Proxy;
    engine::Ref<PhotoCategoryListView> view = m_View;
    m_View->dataSourceDelegate = [proxy, view](const PhotoCategoryListView::GroupsCallback& callback) {
        std::shared_ptr<PhotoInfoProxy> source = proxy.lock();
        if (source && view) view->StartCoroutine(source->CoLoadPhotoInfosFromMobileGallery(callback));
    };
    // Must follow the assignment above, since this first refresh draws on the delegate.
    m_View->Refresh();
}

void PhotoListMediator::HandleNotification(const mvc::Notification& notification)
{
    if (notification.Name() == "EVENT_REFRESH_PHOTOS" && m_View) m_View->Refresh();
}

}  // namespace dirudu::gallery
