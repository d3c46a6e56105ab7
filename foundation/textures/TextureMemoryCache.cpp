#include "foundation/textures/TextureMemoryCache.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/app/Debug.h"
#include "phone/JavaClass.h"

namespace dirudu {

std::unique_ptr<TextureMemoryCache> TextureMemoryCache::Create() {
    std::int64_t maxSize = FALLBACK_POOL_SIZE;
    try {
        const std::int64_t maxMemory = GetMaxMemory();
        // A heap below 8 bytes would give no budget at all; it cannot be a real reading.
        if (maxMemory / 8 < 1) throw std::runtime_error("maxMemory " + std::to_string(maxMemory) + " is too small");
        maxSize = std::min(maxMemory / 8, MAX_POOL_SIZE);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[TextureCache] Create: ") + error.what());
    }
    return std::make_unique<TextureMemoryCache>(maxSize);
}

std::int64_t TextureMemoryCache::GetMaxMemory() {
    phone::JavaClass runtimeClass("java.lang.Runtime");
    const phone::JavaObject runtime = runtimeClass.CallStatic<phone::JavaObject>("getRuntime");
    return runtime.Call<std::int64_t>("maxMemory");
}

int TextureMemoryCache::TextureBytes(const SharedTexture& texture) {
    return static_cast<int>(static_cast<std::int64_t>(texture.width()) * texture.height() * 4);
}

int TextureMemoryCache::SizeOf(const std::string&, const SharedTexture& value) { return TextureBytes(value); }

}  // namespace dirudu
