#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/Singleton.h"

#include <functional>
#include <optional>
#include <string>

namespace dirudu {

// Fetches texts and images by URL on routines of its own component. Callbacks run on the main
// thread once the request ends, with nothing after a failure (which is logged; no retry).
class NetLoader : public Singleton<NetLoader> {
public:
    using StringCallback = std::function<void(const std::optional<std::string>& text)>;
    using TextureCallback = std::function<void(const std::string& url, const engine::Ref<engine::Texture2D>& texture)>;

    // A GET with the header "Application: dirudu-space".
    void LoadStringWithHeader(const std::string& url, StringCallback callback);
    // A GET decoded into a texture, without the services header.
    void LoadTexture(const std::string& url, TextureCallback callback);
};

}  // namespace dirudu
