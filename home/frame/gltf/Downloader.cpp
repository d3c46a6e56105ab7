/*
 * Fetches one URL into a side file and moves it into place when the request succeeds. The
 * constructor sends the request, Start() launches a routine that polls it frame by frame, and that
 * routine settles the file, reports to the manager and then runs the handlers. Disposal is the
 * other way out: the routine sees it on its next check, deletes the side file and calls no
 * handler.
 */
#include "home/frame/gltf/Downloader.h"

#include <filesystem>
#include <system_error>

#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "home/frame/gltf/DownloadManager.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

// m_LocalFilePath is declared before m_LocalDownloadingFilePath, so it is already filled when the
// second path is built from it: ab.glb gives ab.glbdownloading.
Downloader::Downloader(DownloadManager* manager, std::string url, std::string localPath)
    : m_LocalFilePath(std::move(localPath)),
      m_LocalDownloadingFilePath(m_LocalFilePath + "downloading"),
      m_DownloadMan(manager),
      m_Url(std::move(url)) {
    std::error_code ec;
    // The cache folder may not exist yet on a first run.
    std::filesystem::create_directories(std::filesystem::path(m_LocalFilePath).parent_path(), ec);
    m_WebRequest = engine::WebRequest::Get(m_Url);
    m_WebRequest->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(m_LocalDownloadingFilePath));
    m_WebReqAync = m_WebRequest->SendWebRequest();
}

Downloader::~Downloader() { DisposeOnDestruction(); }

// The routine holds a shared reference, so the object must already be owned by a shared_ptr, and
// it stays alive until the routine ends even if the manager drops it.
void Downloader::Start() { AsyncCoroutineRunner::Run(DoWaiting(shared_from_this())); }

void Downloader::AddHandler(Handler handler) {
    if (handler) onDownloaded.push_back(std::move(handler));
}

// False after disposal too, because the request is gone by then; DoWaiting therefore tests
// IsDisposed() as well, or it would wait forever.
bool Downloader::isDone() const { return m_WebRequest && m_WebRequest->isDone(); }

bool Downloader::isSuccess() const {
    return m_WebRequest && m_WebRequest->result() == engine::WebRequest::Result::Success;
}

engine::Routine Downloader::DoWaiting(std::shared_ptr<Downloader> self) {
    while (!self->IsDisposed() && !self->isDone()) co_await engine::NextFrame{};
    std::error_code ec;
    if (self->IsDisposed()) {
        // Its manager went: the request is gone and nobody waits for the file.
        std::filesystem::remove(self->m_LocalDownloadingFilePath, ec);
        co_return;
    }
    if (!self->isSuccess())
        ZVLogger::Warning("Download failed: rst={0}, url={1}",
                          engine::WebRequest::ResultName(self->m_WebRequest->result()), self->m_WebRequest->url());
    bool success = self->isSuccess();
    if (success) {
        std::filesystem::rename(self->m_LocalDownloadingFilePath, self->m_LocalFilePath, ec);
        if (ec) {
            // Nothing usable is in place, so the waiting loads must not import it.
            ZVDebugger::Info("[Downloader] DoWaiting Exception:" + ec.message());
            std::filesystem::remove(self->m_LocalDownloadingFilePath, ec);
            success = false;
        }
    } else {
        // A side file that was never created is no error here; only a failed removal is logged.
        std::filesystem::remove(self->m_LocalDownloadingFilePath, ec);
        if (ec) ZVDebugger::Info("[Downloader] DoWaiting Exception:" + ec.message());
    }
    // Handlers may start the next try of this URL, so the manager lets go of it first.
    std::vector<Handler> handlers = std::move(self->onDownloaded);
    self->onDownloaded.clear();
    if (self->m_DownloadMan) self->m_DownloadMan->OnFinish(self.get());
    // The list is local, so a handler that disposes this object does not disturb the loop.
    for (Handler& handler : handlers) handler(success);
}

void Downloader::DisposeManagedObjects() {
    if (m_WebRequest && m_WebRequest->result() == engine::WebRequest::Result::InProgress) m_WebRequest->Abort();
    m_WebRequest.reset();
    m_WebReqAync.reset();
    m_DownloadMan = nullptr;
    onDownloaded.clear();
}

}  // namespace dirudu
