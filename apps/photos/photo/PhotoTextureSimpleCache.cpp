/*
 * Keeps texture handles in an ordered map; a missed lookup returns an empty SharedTexture and adds
 * no entry, since find is used.
 */
#include "apps/photos/photo/PhotoTextureSimpleCache.h"

namespace dirudu::photo {

SharedTexture PhotoTextureSimpleCache::GetTexture(const std::string& key) {
    auto found = m_TextureMap.find(key);
    return found == m_TextureMap.end() ? SharedTexture() : found->second;
}

void PhotoTextureSimpleCache::SetTexture(const std::string& key, const SharedTexture& texture) {
    m_TextureMap[key] = texture;
}

}  // namespace dirudu::photo
