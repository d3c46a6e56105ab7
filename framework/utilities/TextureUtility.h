#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

// Pictures by URL, kept as files under the persistent data folder and loaded from there.
// Callbacks receive a handle that keeps the texture alive; an empty one means failure.
class TextureUtility {
public:
    // A cached picture file shorter than this is invalid.
    static constexpr int TEXTURE_FILE_MIN_VALID_LENGTH = 256;
    // Names the cache file's extension only; its bytes are whatever the server sent.
    enum class TextureFormat { PNG = 0, JPG = 1 };

    using TextureCallback = std::function<void(const SharedTexture& texture)>;

    // AppDetails/TextureCache under the persistent data folder.
    static std::string DefaultTextureCacheFolderPath();
    // The file a URL is cached in: the folder, then the URL's lower-case MD5 and the extension.
    static std::string CacheFilePath(const std::string& url, const std::string& cacheFolderName,
                                     TextureFormat textureFormat);

    // Delivers the picture of the URL once: from its cache file, or downloaded into it first.
    // While another load downloads the same file it waits in 0.5 s steps, giving up after 10 s.
    // Only a 2xx answer of at least 256 bytes is kept; a file the phone cannot decode is deleted.
    // A URL without "://" or an empty folder name (logged) gives nothing.
    static engine::Routine LoadTextureFromUrlOrCache(std::string url, TextureCallback callback,
                                                     std::string cacheFolderName, TextureFormat textureFormat);
    // LoadTextureFromUrlOrCache into "IconsTexture" as PNG, run on the callback marshalling's
    // component; ends when that routine ends.
    static engine::Routine LoadIconTextureFromUrlOrCache(std::string url, TextureCallback callback);
    // A GET straight into a readable texture, without cache; nothing after a network or HTTP error.
    static engine::Routine LoadTextureFromUrl(std::string url, TextureCallback callback);

    // Encodes the texture as PNG into the file (its folder is made when missing), through a
    // temporary file; false when there is nothing to encode or the file cannot be written.
    static bool SaveTextureAsPNG(const engine::Ref<engine::Texture2D>& texture, const std::string& outputPath);

    // A copy of a shipped picture ("DefaultIconTextures/web_view_icon"), owned by the handle: the
    // engine's resource cache hands every caller the same texture, so letting one holder's copy go
    // never takes another's away. Nothing for a missing resource.
    static SharedTexture LoadResourceTextureCopy(const std::string& path);

    // Cache file paths whose download is under way.
    static const std::vector<std::string>& DownloadQueue() { return m_DownloadQueue; }

private:
    static std::vector<std::string> m_DownloadQueue;
};

}  // namespace dirudu
