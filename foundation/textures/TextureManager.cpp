#include "foundation/textures/TextureManager.h"

#include <exception>
#include <stdexcept>

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/textures/TextureLoadInstruction.h"
#include "foundation/textures/TextureLoadInstructionAndroid.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureMemoryCache.h"
#include "phone/JavaClass.h"

namespace dirudu {

namespace {

// The pools of the current run; a new engine host starts with none.
struct Pools {
    std::uint64_t Run = 0;
    std::map<std::string, std::shared_ptr<TextureMemoryCache>> Caches;
};

Pools& CurrentPools() {
    static Pools pools;
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != 0 && run != pools.Run) {
        pools.Run = run;
        pools.Caches.clear();
    }
    return pools;
}

void RequireCallback(const TextureManager::LoadCallback& callback) {
    if (!callback) throw std::invalid_argument("callback == null");
}

}  // namespace

engine::Event<ITextureLoadInstruction&>& TextureManager::onLoadComplete() {
    static engine::Event<ITextureLoadInstruction&> event;
    return event;
}

std::shared_ptr<TextureMemoryCache> TextureManager::GetTextureCache(const std::string& poolName) {
    if (poolName.empty()) return nullptr;
    auto& caches = CurrentPools().Caches;
    auto found = caches.find(poolName);
    if (found != caches.end()) return found->second;
    std::shared_ptr<TextureMemoryCache> pool = TextureMemoryCache::Create();
    caches.emplace(poolName, pool);
    return pool;
}

SharedTexture TextureManager::PooledTexture(const std::string& uri, const std::string& cachePoolName) {
    std::shared_ptr<TextureMemoryCache> pool = GetTextureCache(cachePoolName);
    if (!pool || uri.empty()) return {};
    std::optional<SharedTexture> pooled = pool->Get(uri);
    if (!pooled) return {};
    if (*pooled) return *pooled;
    // Destroyed behind the pool's back: drop the entry, or the pool would keep refusing the
    // texture of the next load of this URI.
    pool->Remove(uri);
    return {};
}

TextureManager::Monitor TextureManager::LoadTexture(const std::string& uri, const std::string& cachePoolName) {
    if (SharedTexture pooled = PooledTexture(uri, cachePoolName))
        return std::make_shared<TextureLoadMonitorInstruction>(uri, pooled);
    engine::Ref<TextureManager> manager = Instance();
    if (!manager) return std::make_shared<TextureLoadMonitorInstruction>(uri, SharedTexture());
    return manager->LoadTextureInternal(uri, cachePoolName);
}

TextureManager::Monitor TextureManager::LoadTexture(const std::string& uri, TextureSize referenceSize,
                                                    const std::string& cachePoolName) {
    if (SharedTexture pooled = PooledTexture(uri, cachePoolName))
        return std::make_shared<TextureLoadMonitorInstruction>(uri, pooled);
    engine::Ref<TextureManager> manager = Instance();
    if (!manager) return std::make_shared<TextureLoadMonitorInstruction>(uri, SharedTexture());
    return manager->LoadTextureInternal(uri, referenceSize, cachePoolName);
}

template <class MakeLoad>
TextureManager::Monitor TextureManager::Share(const std::string& uri, MakeLoad makeLoad) {
    auto running = m_LoadInstructions.find(uri);
    if (running == m_LoadInstructions.end()) running = m_LoadInstructions.emplace(uri, makeLoad()).first;
    return std::make_shared<TextureLoadMonitorInstruction>(uri, running->second);
}

TextureManager::Monitor TextureManager::LoadTextureInternal(const std::string& uri, const std::string& cachePoolName) {
    return Share(uri, [&] { return std::make_shared<TextureLoadInstruction>(uri, cachePoolName); });
}

TextureManager::Monitor TextureManager::LoadTextureInternal(const std::string& uri, TextureSize referenceSize,
                                                            const std::string& cachePoolName) {
    return Share(uri,
                 [&] { return std::make_shared<TextureLoadInstructionAndroid>(uri, referenceSize, cachePoolName); });
}

void TextureManager::LoadTexture(const std::string& uri, LoadCallback callback) {
    LoadTexture(uri, DEFAULT_CACHE_POOL, std::move(callback));
}

void TextureManager::LoadTexture(const std::string& uri, const std::string& cachePoolName, LoadCallback callback) {
    RequireCallback(callback);
    StartCallbackLoad(LoadTexture(uri, cachePoolName), std::move(callback));
}

void TextureManager::LoadTexture(const std::string& uri, TextureSize referenceSize, LoadCallback callback) {
    LoadTexture(uri, referenceSize, DEFAULT_CACHE_POOL, std::move(callback));
}

void TextureManager::LoadTexture(const std::string& uri, TextureSize referenceSize, const std::string& cachePoolName,
                                 LoadCallback callback) {
    RequireCallback(callback);
    StartCallbackLoad(LoadTexture(uri, referenceSize, cachePoolName), std::move(callback));
}

void TextureManager::StartCallbackLoad(Monitor monitor, LoadCallback callback) {
    engine::Ref<TextureManager> manager = Instance();
    if (!manager) {
        // Quitting: there is nothing to wait on.
        callback(monitor->Texture());
        return;
    }
    manager->StartCoroutine(manager->LoadTextureCoroutine(std::move(monitor), std::move(callback)));
}

engine::Routine TextureManager::LoadTextureCoroutine(Monitor monitor, LoadCallback callback) {
    co_await monitor;
    callback(monitor->Texture());
}

void TextureManager::Update() {
    m_UrisToDelete.clear();
    for (const auto& [uri, load] : m_LoadInstructions)
        if (!load->keepWaiting()) m_UrisToDelete.push_back(uri);
    if (m_UrisToDelete.empty()) return;

    // Out of the running set before anyone hears of them, so that a listener may start loads.
    std::vector<std::shared_ptr<ITextureLoadInstruction>> finished;
    finished.reserve(m_UrisToDelete.size());
    for (const std::string& uri : m_UrisToDelete) {
        auto found = m_LoadInstructions.find(uri);
        finished.push_back(found->second);
        m_LoadInstructions.erase(found);
    }
    for (const auto& load : finished) Complete(*load);
}

void TextureManager::Complete(ITextureLoadInstruction& load) {
    onLoadComplete().Invoke(load);
    if (load.CachePoolName().empty()) return;
    std::shared_ptr<TextureMemoryCache> pool = GetTextureCache(load.CachePoolName());
    if (SharedTexture texture = load.Texture()) pool->Put(load.Uri(), texture);
}

SharedTexture TextureManager::LoadTextureFromContentProvider(const std::string& uri) {
    try {
        phone::JavaObject stream = NativeActivity::GetContentResolver().OpenInputStream(uri);
        if (!stream) return {};
        phone::JavaObject bitmap;
        try {
            bitmap = phone::JavaClass(TextureLoadInstructionAndroid::BITMAP_HELPER_CLASS)
                         .CallStatic<phone::JavaObject>("decodeBitmap", stream);
        } catch (...) {
            stream.Call("close");
            throw;
        }
        stream.Call("close");
        if (!bitmap) return {};
        const phone::JavaBytes raw = bitmap.Call<phone::JavaBytes>("getRawData");
        const std::int32_t width = bitmap.Call<std::int32_t>("getWidth");
        const std::int32_t height = bitmap.Call<std::int32_t>("getHeight");
        if (width <= 0 || height <= 0 || width > engine::Texture2D::kMaxSize || height > engine::Texture2D::kMaxSize)
            throw std::runtime_error("bad bitmap size " + std::to_string(width) + "x" + std::to_string(height));
        SharedTexture texture = SharedTexture::Adopt(
            engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false));
        if (!texture || !texture->LoadRawTextureData(raw)) throw std::runtime_error("bad bitmap data");
        texture->Apply();
        return texture;
    } catch (const std::exception& error) {
        engine::Debug::LogError("[TextureManager] LoadTextureFromContentProvider " + uri + ": " + error.what());
        return {};
    }
}

}  // namespace dirudu
