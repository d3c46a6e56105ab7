#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/DefaultValuePattern.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/TextureSize.h"

namespace dirudu {

class ITextureLoadInstruction;
class TextureLoadMonitorInstruction;
class TextureMemoryCache;

// Turns image files and content URIs of the phone into textures without blocking a frame, and
// keeps finished textures in named memory pools, so that a second request for a pooled URI is
// answered at once. Loads of one URI are shared while they run; every frame the manager files
// the finished ones into the pool they were asked for, after telling onLoadComplete.
// A texture stays alive while a pool or anyone else holds its SharedTexture; a load made without
// a pool gives the caller the only handle.
class TextureManager : public DefaultValuePattern<TextureManager> {
public:
    static constexpr const char* DEFAULT_CACHE_POOL = "default";

    using Monitor = std::shared_ptr<TextureLoadMonitorInstruction>;
    using LoadCallback = std::function<void(const SharedTexture& texture)>;

    // Raised in the frame step for every finished load, before its texture is pooled. Main thread.
    static engine::Event<ITextureLoadInstruction&>& onLoadComplete();

    // A pool hit gives a finished monitor carrying the texture; otherwise the shared load of
    // the URI ("file" URIs through the engine's texture request). While the application quits,
    // a finished monitor without texture. An empty pool name neither reads nor fills a pool.
    static Monitor LoadTexture(const std::string& uri, const std::string& cachePoolName);
    // The same with a sampled decode by the Android side towards the reference size.
    static Monitor LoadTexture(const std::string& uri, TextureSize referenceSize, const std::string& cachePoolName);

    // Callback forms: a routine on the manager waits for the load and then calls the callback
    // once with the texture (none on failure). Without a pool name the pool is "default".
    // An empty callback is refused (std::invalid_argument).
    static void LoadTexture(const std::string& uri, LoadCallback callback);
    static void LoadTexture(const std::string& uri, const std::string& cachePoolName, LoadCallback callback);
    static void LoadTexture(const std::string& uri, TextureSize referenceSize, LoadCallback callback);
    static void LoadTexture(const std::string& uri, TextureSize referenceSize, const std::string& cachePoolName,
                            LoadCallback callback);

    // None for an empty name; otherwise the pool of that name, made on first use. Pools live for
    // the rest of the run.
    static std::shared_ptr<TextureMemoryCache> GetTextureCache(const std::string& poolName);

    // Synchronous decode of a content URI through the content resolver and the Android side's
    // bitmap helper, into an ARGB32 texture without mipmaps; none when nothing could be read
    // (the reason is logged).
    static SharedTexture LoadTextureFromContentProvider(const std::string& uri);

    // Reuse the running load of the URI whatever its kind, pool or size; else start one.
    Monitor LoadTextureInternal(const std::string& uri, const std::string& cachePoolName);
    Monitor LoadTextureInternal(const std::string& uri, TextureSize referenceSize, const std::string& cachePoolName);

    // How many loads are running.
    std::size_t RunningLoadCount() const { return m_LoadInstructions.size(); }

    void Update() override;

private:
    template <class MakeLoad>
    Monitor Share(const std::string& uri, MakeLoad makeLoad);
    static void StartCallbackLoad(Monitor monitor, LoadCallback callback);
    engine::Routine LoadTextureCoroutine(Monitor monitor, LoadCallback callback);
    static SharedTexture PooledTexture(const std::string& uri, const std::string& cachePoolName);
    void Complete(ITextureLoadInstruction& load);

    std::map<std::string, std::shared_ptr<ITextureLoadInstruction>> m_LoadInstructions;
    std::vector<std::string> m_UrisToDelete;
};

}  // namespace dirudu
