#pragma once

#include <memory>

#include "mvc/SimpleCommand.h"

namespace dirudu {
class MessageHandler;
}

namespace dirudu::photo {

// "LOAD_ALBUM_LIST_COMMAND": has the album model query the folder albums and answers the window's
// message handler (the body, held weakly) with "REFRESH_ALBUM_LIST_MSG" and the list.
class LoadAlbumListCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "LOAD_ALBUM_LIST_COMMAND";
    static constexpr const char* REFRESH_ALBUM_LIST_MSG = "REFRESH_ALBUM_LIST_MSG";

    void Execute(const mvc::Notification& notification) override;

private:
    std::weak_ptr<MessageHandler> m_WidgetContentHandler;
};

}  // namespace dirudu::photo
