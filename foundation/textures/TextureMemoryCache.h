#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections/LruCache.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

// A pool of the texture service: textures by URI, counted at width x height x 4 bytes, with a
// budget taken from the phone's heap class. A texture that leaves the pool is only let go: it is
// destroyed once nobody else holds it (a caller, a named texture cache), which gives its memory
// back at once.
class TextureMemoryCache : public LruCache<std::string, SharedTexture> {
public:
    // The budget never exceeds this.
    static constexpr std::int64_t MAX_POOL_SIZE = 536870912;
    // The budget when the phone's heap size cannot be read.
    static constexpr std::int64_t FALLBACK_POOL_SIZE = 83886080;

    explicit TextureMemoryCache(std::int64_t maxSize) : LruCache(maxSize) {}

    // A pool with the smaller of an eighth of the Android runtime's maximum heap and 512 MiB;
    // when the heap cannot be read, "[TextureCache] Create: " and the failure are logged as an
    // error and the budget is 80 MiB.
    static std::unique_ptr<TextureMemoryCache> Create();
    // java.lang.Runtime.getRuntime().maxMemory() in bytes; throws when it cannot be read.
    static std::int64_t GetMaxMemory();

    // Width x height x 4 of a texture, in 32-bit arithmetic.
    static int TextureBytes(const SharedTexture& texture);

protected:
    int SizeOf(const std::string& key, const SharedTexture& value) override;
};

}  // namespace dirudu
