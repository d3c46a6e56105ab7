/*
 * Answers texture requests from an LRU cache and passes misses to TextureManager under the cache's
 * own pool name. A miss stores nothing by itself: the finished load comes back through the
 * onLoadComplete event, and OnLoadComplete puts it in the cache. Dispose ends that subscription
 * and empties the cache.
 */
#include "foundation/textures/TextureCache.h"

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/ITextureLoadInstruction.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "foundation/textures/TextureMemoryCache.h"

namespace dirudu {

TextureCache::TextureCache(std::string name, std::int64_t maxSize) : LruCache(maxSize), m_Name(std::move(name)) {
    // The handler captures this, so the subscription must not outlive the cache; Dispose, also run
    // by the destructor, removes it.
    m_Subscription = TextureManager::onLoadComplete().Subscribe(
        [this](ITextureLoadInstruction& instruction) { OnLoadComplete(instruction); });
}

// Disposing here rather than in the base class lets virtual calls still reach the overrides of
// this class.
TextureCache::~TextureCache() { Dispose(); }

template <class Load>
std::shared_ptr<TextureLoadMonitorInstruction> TextureCache::CachedOr(const std::string& uriString, Load load) {
    // Two levels of emptiness: no optional means the URI is not cached, while an empty handle
    // inside it means the entry's texture is gone.
    if (std::optional<SharedTexture> cached = Get(uriString)) {
        if (*cached) return std::make_shared<TextureLoadMonitorInstruction>(uriString, *cached);
        // Destroyed behind the cache's back: make room for the next load of the URI.
        Remove(uriString);
    }
    engine::Ref<TextureManager> manager = TextureManager::Instance();
    if (!manager) return std::make_shared<TextureLoadMonitorInstruction>(uriString, SharedTexture());
    return load(*manager);
}

std::shared_ptr<TextureLoadMonitorInstruction> TextureCache::LoadTexture(const std::string& uriString) {
    // Capturing by reference is fine because CachedOr runs the lambda before it returns, if at
    // all.
    return CachedOr(uriString, [&](TextureManager& manager) { return manager.LoadTextureInternal(uriString, m_Name); });
}

std::shared_ptr<TextureLoadMonitorInstruction> TextureCache::LoadTexture(const std::string& uriString,
                                                                         TextureSize referenceSize) {
    return CachedOr(uriString, [&](TextureManager& manager) {
        return manager.LoadTextureInternal(uriString, referenceSize, m_Name);
    });
}

void TextureCache::OnLoadComplete(ITextureLoadInstruction& instruction) {
    // The event is shared by all caches, so loads meant for other pools arrive here too.
    if (instruction.CachePoolName() != m_Name) return;
    SharedTexture texture = instruction.Texture();
    if (!texture) return;
    texture->SetName(instruction.Uri());
    Put(instruction.Uri(), texture);
}

void TextureCache::Dispose() {
    if (m_Disposed) return;
    // Unsubscribed first, so no finished load can refill the cache during or after the eviction.
    TextureManager::onLoadComplete().Unsubscribe(m_Subscription);
    EvictAll();
    m_Disposed = true;
}

int TextureCache::SizeOf(const std::string&, const SharedTexture& value) {
    // This is the unit in which the maxSize budget is counted.
    return TextureMemoryCache::TextureBytes(value);
}

void TextureCache::EntryRemoved(bool, const std::string& key, const SharedTexture&, const std::optional<SharedTexture>&) {
    // The cache's handle goes with the entry; the texture goes with the last handle.
    engine::Debug::LogWarning("[TextureCache] entryRemoved: " + key);
}

void TextureCache::OnTrimmed() { engine::Debug::LogWarning("[TextureCache] OnTrimmed"); }

}  // namespace dirudu
