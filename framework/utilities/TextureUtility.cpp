#include "framework/utilities/TextureUtility.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/app/Debug.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureLoadInstructionAndroid.h"
#include "framework/events/CallbackUtil.h"
#include "framework/files/FileUtility.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/paths/PathUtility.h"

namespace dirudu {

namespace fs = std::filesystem;

std::vector<std::string> TextureUtility::m_DownloadQueue;

namespace {

constexpr float kQueueWaitStep = 0.5f;
constexpr float kQueueWaitLimit = 10.0f;

// Holds a path in the download queue while the download runs, and takes it out even when the
// routine is stopped on the way, so no later load waits for a download that will never end.
class QueuedDownload {
public:
    QueuedDownload(std::vector<std::string>& queue, std::string path) : m_Queue(queue), m_Path(std::move(path)) {
        m_Queue.push_back(m_Path);
    }
    ~QueuedDownload() {
        auto found = std::find(m_Queue.begin(), m_Queue.end(), m_Path);
        if (found != m_Queue.end()) m_Queue.erase(found);
    }
    QueuedDownload(const QueuedDownload&) = delete;
    QueuedDownload& operator=(const QueuedDownload&) = delete;

private:
    std::vector<std::string>& m_Queue;
    std::string m_Path;
};

void Deliver(const TextureUtility::TextureCallback& callback, const SharedTexture& texture) {
    if (callback) callback(texture);
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool IsSuccessStatus(long code) { return code >= 200 && code < 300; }

}  // namespace

std::string TextureUtility::DefaultTextureCacheFolderPath() {
    return PathUtility::Combine(PathUtility::AppDetailsPath(), "TextureCache");
}

std::string TextureUtility::CacheFilePath(const std::string& url, const std::string& cacheFolderName,
                                          TextureFormat textureFormat) {
    const std::string digest = EncryptionUtility::GetMd5(url);
    if (digest.empty()) return {};
    const std::string name = digest + (textureFormat == TextureFormat::JPG ? ".jpg" : ".png");
    return PathUtility::Combine(PathUtility::Combine(DefaultTextureCacheFolderPath(), cacheFolderName), name);
}

engine::Routine TextureUtility::LoadTextureFromUrlOrCache(std::string url, TextureCallback callback,
                                                          std::string cacheFolderName, TextureFormat textureFormat) {
    if (url.empty() || url.find("://") == std::string::npos) {
        Deliver(callback, {});
        co_return;
    }
    if (cacheFolderName.empty()) {
        engine::Debug::LogError("CacheFolderName is null or empty!");
        Deliver(callback, {});
        co_return;
    }
    const std::string cachePath = CacheFilePath(url, cacheFolderName, textureFormat);
    if (cachePath.empty()) {
        Deliver(callback, {});
        co_return;
    }

    float waited = 0.0f;
    while (std::find(m_DownloadQueue.begin(), m_DownloadQueue.end(), cachePath) != m_DownloadQueue.end()) {
        co_await engine::WaitForSeconds{kQueueWaitStep};
        waited += kQueueWaitStep;
        if (waited >= kQueueWaitLimit) {
            Deliver(callback, {});
            co_return;
        }
    }

    std::error_code error;
    if (!fs::exists(cachePath, error)) {
        QueuedDownload queued(m_DownloadQueue, cachePath);
        // The body lands beside the cache file and becomes it only for a successful answer, so
        // an error page never turns into a cached picture.
        const std::string downloadPath = cachePath + ".download";
        std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
        request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(downloadPath));
        co_await request->SendWebRequest();
        if (request->result() == engine::WebRequest::Result::Success && IsSuccessStatus(request->responseCode())) {
            fs::rename(downloadPath, cachePath, error);
            if (error) {
                ZVLogger::Error("[TextureUtility] Cannot keep the download of {0}: {1}", url, error.message());
                RemoveFile(downloadPath);
            }
        } else {
            RemoveFile(downloadPath);
        }
    }

    if (!fs::exists(cachePath, error)) {
        Deliver(callback, {});
        co_return;
    }
    const std::uintmax_t length = fs::file_size(cachePath, error);
    if (error || length < static_cast<std::uintmax_t>(TEXTURE_FILE_MIN_VALID_LENGTH)) {
        RemoveFile(cachePath);
        Deliver(callback, {});
        co_return;
    }

    auto load = std::make_shared<TextureLoadInstructionAndroid>(cachePath, TextureSize{256, 256}, "");
    co_await load;
    SharedTexture texture = load->Texture();
    // A file the phone cannot decode is no picture; the next load downloads it again.
    if (!texture && load->Error() == std::optional<std::string>("NotFound")) RemoveFile(cachePath);
    Deliver(callback, texture);
}

engine::Routine TextureUtility::LoadIconTextureFromUrlOrCache(std::string url, TextureCallback callback) {
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        ZVLogger::Error("[TextureUtility] LoadIconTextureFromUrlOrCache: CallbackUtil is not initialised");
        Deliver(callback, {});
        co_return;
    }
    engine::RoutineHandle loading = host->StartCoroutine(
        LoadTextureFromUrlOrCache(std::move(url), std::move(callback), "IconsTexture", TextureFormat::PNG));
    co_await loading;
}

engine::Routine TextureUtility::LoadTextureFromUrl(std::string url, TextureCallback callback) {
    if (url.empty()) {
        Deliver(callback, {});
        co_return;
    }
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerTexture>(true));
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success || !IsSuccessStatus(request->responseCode())) {
        Deliver(callback, {});
        co_return;
    }
    Deliver(callback, SharedTexture::Adopt(engine::DownloadHandlerTexture::GetContent(*request)));
}

bool TextureUtility::SaveTextureAsPNG(const engine::Ref<engine::Texture2D>& texture, const std::string& outputPath) {
    if (!texture || outputPath.empty()) return false;
    FileUtility::CreateDirectoryIfNotExists(outputPath);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) return false;
    const std::string temporary = outputPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            ZVLogger::Error("[TextureUtility] SaveTextureAsPNG: cannot write {0}", temporary);
            RemoveFile(temporary);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, outputPath, error);
    if (error) {
        ZVLogger::Error("[TextureUtility] SaveTextureAsPNG: cannot replace {0}: {1}", outputPath, error.message());
        RemoveFile(temporary);
        return false;
    }
    return true;
}

SharedTexture TextureUtility::LoadResourceTextureCopy(const std::string& path) {
    engine::Ref<engine::Texture2D> shipped = engine::Resources::Load<engine::Texture2D>(path);
    if (!shipped) return {};
    auto copy = engine::Object::New<engine::Texture2D>(shipped->width(), shipped->height(), shipped->format(),
                                                       shipped->mipmapCount() > 1);
    if (!engine::Graphics::CopyTexture(shipped, copy)) {
        engine::Object::DestroyImmediate(copy);
        return {};
    }
    copy->SetName(shipped->name());
    return SharedTexture::Adopt(copy);
}

}  // namespace dirudu
