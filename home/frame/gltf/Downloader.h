#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/routine/Routine.h"
#include "framework/files/Disposable.h"

namespace dirudu {

class DownloadManager;

// One model file download: the body streams into the final path + "downloading" and becomes the
// final file only after a successful answer, so a cut download never leaves a file in its place.
// Main thread; finishes in a routine on the shared routine runner.
class Downloader : public Disposable, public std::enable_shared_from_this<Downloader> {
public:
    using Handler = std::function<void(bool)>;

    // Sends the request at once; call Start() to begin waiting for it.
    Downloader(DownloadManager* manager, std::string url, std::string localPath);
    ~Downloader() override;

    void Start();
    void AddHandler(Handler handler);

    bool isDone() const;
    bool isSuccess() const;
    const std::string& url() const { return m_Url; }
    const std::string& localDownloadingFilePath() const { return m_LocalDownloadingFilePath; }

protected:
    void DisposeManagedObjects() override;

private:
    static engine::Routine DoWaiting(std::shared_ptr<Downloader> self);

    std::vector<Handler> onDownloaded;
    std::unique_ptr<engine::WebRequest> m_WebRequest;
    std::shared_ptr<engine::WebRequestAsyncOperation> m_WebReqAync;
    std::string m_LocalFilePath;
    std::string m_LocalDownloadingFilePath;
    DownloadManager* m_DownloadMan = nullptr;
    std::string m_Url;
};

}  // namespace dirudu
