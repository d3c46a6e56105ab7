#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/collections/LruCache.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/TextureSize.h"

namespace dirudu {

class ITextureLoadInstruction;
class TextureLoadMonitorInstruction;

// A named texture cache that loads through the texture service and keeps the finished loads of
// its own pool name. Every entry that leaves is logged; its texture is destroyed once nobody
// else holds it (the service's pool of the same name holds the same texture). Main thread.
class TextureCache : public LruCache<std::string, SharedTexture> {
public:
    // A budget below 1 fails with "maxSize <= 0".
    TextureCache(std::string name, std::int64_t maxSize);
    // Disposes.
    ~TextureCache() override;

    const std::string& Name() const { return m_Name; }
    bool Disposed() const { return m_Disposed; }

    // A cached texture gives a finished monitor carrying it; otherwise the service's load into
    // this cache's pool name; without a service (quitting) a finished monitor without texture.
    std::shared_ptr<TextureLoadMonitorInstruction> LoadTexture(const std::string& uriString);
    std::shared_ptr<TextureLoadMonitorInstruction> LoadTexture(const std::string& uriString, TextureSize referenceSize);

    // Takes a finished load of this cache's exact pool name that has a texture, naming the
    // texture after the URI. A URI already cached keeps its older texture.
    void OnLoadComplete(ITextureLoadInstruction& instruction);

    // Once: stops listening, evicts every entry, then marks the cache disposed.
    void Dispose();

protected:
    int SizeOf(const std::string& key, const SharedTexture& value) override;
    void EntryRemoved(bool evicted, const std::string& key, const SharedTexture& oldValue,
                      const std::optional<SharedTexture>& newValue) override;
    void OnTrimmed() override;

private:
    template <class Load>
    std::shared_ptr<TextureLoadMonitorInstruction> CachedOr(const std::string& uriString, Load load);

    std::string m_Name;
    bool m_Disposed = false;
    engine::EventToken m_Subscription = 0;
};

}  // namespace dirudu
