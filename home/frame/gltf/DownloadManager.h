#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/files/Disposable.h"

namespace dirudu {

class Downloader;

// One download per URL at a time: a later request for a URL being fetched only waits on it.
class DownloadManager : public Disposable {
public:
    ~DownloadManager() override;

    // The callback gets whether the file is now at localPath; false at once for an empty URL or
    // path.
    void Download(const std::string& url, const std::string& localPath, std::function<void(bool)> callback);
    void OnFinish(Downloader* downloader);

    bool IsDownloading(const std::string& url) const { return m_WorkingDownloader.count(url) > 0; }

protected:
    void DisposeManagedObjects() override;

private:
    std::map<std::string, std::shared_ptr<Downloader>> m_WorkingDownloader;
};

}  // namespace dirudu
