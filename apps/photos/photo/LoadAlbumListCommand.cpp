/*
 * Starts the album query and passes the result to the window's message handler, which the
 * notification body supplies as a weak pointer and which is locked again only when the answer
 * arrives.
 */
#include "apps/photos/photo/LoadAlbumListCommand.h"

#include "apps/photos/photo/PhotoInfoProxy.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/messages/MessageHandler.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu::photo {

void LoadAlbumListCommand::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[LoadAlbumListCommand] Execute");
    // The pointer form of any_cast gives null for a body of another type instead of throwing. The
    // handler is then empty, the query still runs and its answer goes nowhere.
    const auto* handler = std::any_cast<std::weak_ptr<MessageHandler>>(&notification.Body());
    m_WidgetContentHandler = handler ? *handler : std::weak_ptr<MessageHandler>();
    const std::shared_ptr<PhotoInfoProxy> proxy = GetFacade()->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME);
    if (!proxy) {
        ZVLogger::Error("[LoadAlbumListCommand] no album model");
        return;
    }
    // A window closed before the answer came takes nothing.
    proxy->QueryAlbumList([target = m_WidgetContentHandler](const std::vector<AlbumInfo>& albums) {
        if (std::shared_ptr<MessageHandler> answer = target.lock()) answer->SendMessage(REFRESH_ALBUM_LIST_MSG, albums);
    });
}

}  // namespace dirudu::photo
