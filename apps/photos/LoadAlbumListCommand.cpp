#include "apps/photos/LoadAlbumListCommand.h"

#include "apps/photos/PhotoInfoProxy.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/messages/MessageHandler.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {

void LoadAlbumListCommand::Execute(const mvc::Notification& notification) {
    ZVLogger::Info("[LoadAlbumListCommand] Execute");
    MessageHandler* const* handler = std::any_cast<MessageHandler*>(&notification.Body());
    if (handler == nullptr || *handler == nullptr) {
        ZVLogger::Error("[LoadAlbumListCommand] no message handler to answer");
        return;
    }
    const std::shared_ptr<PhotoInfoProxy> proxy = GetFacade()->RetrieveProxy<PhotoInfoProxy>(PhotoInfoProxy::NAME);
    (*handler)->SendMessage(REFRESH_ALBUM_LIST_MSG, proxy ? proxy->GetAlbumList() : std::vector<AlbumInfo>());
}

}  // namespace dirudu
