#pragma once

#include <string>

#include "foundation/textures/SharedTexture.h"

namespace dirudu::photo {

// A named store of the photo module's textures by content URI. A texture leaving a cache for good is
// destroyed once no view holds it any more (SharedTexture).
class IPhotoTextureCache {
public:
    virtual ~IPhotoTextureCache() = default;
    // Empty when the cache holds nothing for the key.
    virtual SharedTexture GetTexture(const std::string& key) = 0;
    virtual void SetTexture(const std::string& key, const SharedTexture& texture) = 0;
    // Drops everything held.
    virtual void Purge() = 0;
};

}  // namespace dirudu::photo
