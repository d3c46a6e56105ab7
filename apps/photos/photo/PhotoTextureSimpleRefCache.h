#pragma once

#include <map>
#include <string>

#include "apps/photos/photo/IPhotoTextureCache.h"

namespace dirudu::photo {

// Textures pinned by views, with each URI's pin count; a count, once made, stays until Purge (at 0 when
// nothing pins the URI).
class PhotoTextureSimpleRefCache : public IPhotoTextureCache {
public:
    explicit PhotoTextureSimpleRefCache(std::string name) : m_Name(std::move(name)) {}

    SharedTexture GetTexture(const std::string& key) override;
    // An empty texture removes the entry.
    void SetTexture(const std::string& key, const SharedTexture& texture) override;
    void Purge() override;

    void AddUriCountDic(const std::string& uri);
    // Not below 0; a URI without a count is left alone.
    void DecreaseUriCountDic(const std::string& uri);
    int GetUriCount(const std::string& uri) const;

    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
    std::map<std::string, SharedTexture> m_TextureMap;
    std::map<std::string, int> m_UriCountDic;
};

}  // namespace dirudu::photo
