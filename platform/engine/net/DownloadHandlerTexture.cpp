#include "engine/net/DownloadHandlerTexture.h"

#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

#include <span>

namespace engine {

Ref<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    const auto* handler = dynamic_cast<const DownloadHandlerTexture*>(request.downloadHandler());
    return handler ? handler->texture() : Ref<Texture2D>();
}

bool DownloadHandlerTexture::CompleteOnMainThread() {
    const std::string body = TakeBody();
    // Downloaded pictures (covers, icons) are mostly shown smaller than they are: full mip chain, trilinear.
    Ref<Texture2D> texture = Object::New<Texture2D>(2, 2);
    texture->SetFilterMode(FilterMode::Trilinear);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (body.empty() || !texture->LoadImage(bytes, !m_Readable)) {
        Object::DestroyImmediate(texture);
        m_Error = "The downloaded data is not an image that can be decoded";
        return false;
    }
    m_Texture = texture;
    return true;
}

}  // namespace engine
