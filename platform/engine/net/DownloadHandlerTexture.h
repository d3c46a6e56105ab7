#pragma once

#include "engine/core/Ref.h"
#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {

class Texture2D;
class WebRequest;

// Decodes the body (PNG or JPEG) into a texture once the request has succeeded. The texture is
// made on the main thread when the request completes and belongs to the caller; an image that
// does not decode fails the request as a DataProcessingError.
class DownloadHandlerTexture : public DownloadHandlerBuffer {
public:
    // `readable`: keep the CPU pixels after the upload.
    explicit DownloadHandlerTexture(bool readable = true) : m_Readable(readable) {}

    Ref<Texture2D> texture() const { return m_Texture; }
    // The texture of a request with this handler; null when it has none or it failed.
    static Ref<Texture2D> GetContent(const WebRequest& request);

protected:
    bool CompleteOnMainThread() override;

private:
    bool m_Readable;
    Ref<Texture2D> m_Texture;
};

}  // namespace engine
