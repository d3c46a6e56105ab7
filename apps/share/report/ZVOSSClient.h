#pragma once

#include <functional>
#include <memory>
#include <string>

#include "apps/share/report/IOSSClient.h"

namespace dirudu {

// Fetches a temporary credential from the maker's server before each upload and hands the upload
// to the store client of the edition: the mainland store when SharedSettings.IsMainland, the other
// otherwise. Main thread.
class ZVOSSClient {
public:
    // `done` hears whether the object was stored; a refused or unreadable credential counts as a
    // failed upload.
    void UploadFile(const std::string& fileName, std::string data, IOSSClient::UploadCallback done = {});
    // Makes a new client current and asks for its credential; `callback` runs with whether it came.
    void GetAccess(std::function<void(bool)> callback);

    const std::shared_ptr<IOSSClient>& ClientProxy() const { return *m_ClientProxy; }

private:
    // Shared with the replies in flight, which fill the client current when they come.
    std::shared_ptr<std::shared_ptr<IOSSClient>> m_ClientProxy = std::make_shared<std::shared_ptr<IOSSClient>>();
};

}  // namespace dirudu
