#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "LOAD_ALBUM_LIST_COMMAND": answers the message handler in the body with
// "REFRESH_ALBUM_LIST_MSG" and the gallery's albums.
class LoadAlbumListCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "LOAD_ALBUM_LIST_COMMAND";
    static constexpr const char* REFRESH_ALBUM_LIST_MSG = "REFRESH_ALBUM_LIST_MSG";

    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
