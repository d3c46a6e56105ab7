#include "apps/photos/photo/PhotoTextureLruCache.h"

namespace dirudu::photo {

SharedTexture PhotoTextureLruCache::GetTexture(const std::string& key) { return Get(key).value_or(SharedTexture()); }

void PhotoTextureLruCache::SetTexture(const std::string& key, const SharedTexture& texture) {
    if (!texture) {
        Remove(key);
        return;
    }
    // The cache keeps its entry; the spare, dropped with this call's handle, goes once its load does.
    Put(key, texture);
}

void PhotoTextureLruCache::Purge() { TrimToSize(-1); }

int PhotoTextureLruCache::SizeOf(const std::string& key, const SharedTexture& value) {
    (void)key;
    return value.width() * value.height() * 4;
}

}  // namespace dirudu::photo
