/*
 * Keeps two separate maps, textures and counts, under the same URIs; changing a count neither adds
 * nor drops a texture, so keeping the two in step is up to the caller.
 */
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"

#include <algorithm>

namespace dirudu::photo {

SharedTexture PhotoTextureSimpleRefCache::GetTexture(const std::string& key) {
    auto found = m_TextureMap.find(key);
    return found == m_TextureMap.end() ? SharedTexture() : found->second;
}

void PhotoTextureSimpleRefCache::SetTexture(const std::string& key, const SharedTexture& texture) {
    if (texture)
        m_TextureMap[key] = texture;
    else
        m_TextureMap.erase(key);
}

void PhotoTextureSimpleRefCache::Purge() {
    m_TextureMap.clear();
    m_UriCountDic.clear();
}

// operator[] starts a new URI at 0, so the first call gives 1.
void PhotoTextureSimpleRefCache::AddUriCountDic(const std::string& uri) { ++m_UriCountDic[uri]; }

void PhotoTextureSimpleRefCache::DecreaseUriCountDic(const std::string& uri) {
    auto found = m_UriCountDic.find(uri);
    // Two decreases after one add give 1, 0, 0.
    if (found != m_UriCountDic.end()) found->second = std::max(0, found->second - 1);
}

int PhotoTextureSimpleRefCache::GetUriCount(const std::string& uri) const {
    auto found = m_UriCountDic.find(uri);
    return found == m_UriCountDic.end() ? 0 : found->second;
}

}  // namespace dirudu::photo
