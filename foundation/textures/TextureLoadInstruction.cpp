#include "foundation/textures/TextureLoadInstruction.h"

#include "engine/app/Debug.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

TextureLoadInstruction::TextureLoadInstruction(std::string uriString, std::string cachePoolName)
    : m_Uri(std::move(uriString)), m_CachePoolName(std::move(cachePoolName)) {
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(m_Uri);
    if (!uri) {
        engine::Debug::LogError("Invalid URI: The format of the URI could not be determined: " + m_Uri);
        m_RefusedError = "Invalid URI: " + m_Uri;
        return;
    }
    if (uri->Scheme != "file") {
        m_RefusedError = "Unsupported URI scheme: " + uri->Scheme;
        return;
    }
    m_Request = engine::WebRequest::Get(uri->AbsoluteUri);
    m_Request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerTexture>(true));
    m_Request->SendWebRequest();
}

// A texture that no one took is destroyed with the load.
TextureLoadInstruction::~TextureLoadInstruction() { TakeTexture(); }

bool TextureLoadInstruction::keepWaiting() {
    if (!m_Request) return false;
    if (!m_Request->isDone()) return true;
    TakeTexture();
    return false;
}

SharedTexture TextureLoadInstruction::Texture() {
    TakeTexture();
    return m_Texture;
}

void TextureLoadInstruction::TakeTexture() {
    // The request's texture belongs to whoever made the request: adopt it once, every reader
    // then shares it.
    if (m_TextureTaken || !m_Request || !m_Request->isDone()) return;
    m_TextureTaken = true;
    if (m_Request->error().empty())
        m_Texture = SharedTexture::Adopt(engine::DownloadHandlerTexture::GetContent(*m_Request));
}

std::optional<std::string> TextureLoadInstruction::Error() {
    if (!m_Request) return m_RefusedError;
    std::string error = m_Request->error();
    if (error.empty()) return std::nullopt;
    return error;
}

}  // namespace dirudu
