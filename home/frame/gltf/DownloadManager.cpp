#include "home/frame/gltf/DownloadManager.h"

#include "home/frame/gltf/Downloader.h"

namespace dirudu {

DownloadManager::~DownloadManager() { DisposeOnDestruction(); }

void DownloadManager::Download(const std::string& url, const std::string& localPath, std::function<void(bool)> callback) {
    if (url.empty() || localPath.empty() || IsDisposed()) {
        if (callback) callback(false);
        return;
    }
    if (auto it = m_WorkingDownloader.find(url); it != m_WorkingDownloader.end()) {
        it->second->AddHandler(std::move(callback));
        return;
    }
    auto downloader = std::make_shared<Downloader>(this, url, localPath);
    downloader->AddHandler(std::move(callback));
    m_WorkingDownloader.emplace(url, downloader);
    downloader->Start();
}

void DownloadManager::OnFinish(Downloader* downloader) {
    auto it = m_WorkingDownloader.find(downloader->url());
    if (it == m_WorkingDownloader.end() || it->second.get() != downloader) return;
    std::shared_ptr<Downloader> finished = std::move(it->second);
    m_WorkingDownloader.erase(it);
    finished->Dispose();
}

void DownloadManager::DisposeManagedObjects() {
    std::map<std::string, std::shared_ptr<Downloader>> running = std::move(m_WorkingDownloader);
    m_WorkingDownloader.clear();
    for (auto& [url, downloader] : running) downloader->Dispose();
}

}  // namespace dirudu
