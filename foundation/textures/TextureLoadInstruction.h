#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/routine/Routine.h"
#include "foundation/textures/ITextureLoadInstruction.h"

namespace dirudu {

// A load through the engine's texture request. Only "file" URIs are requested; any other
// scheme, and a text that is no URI (logged as an error), make a load that finishes without
// texture.
class TextureLoadInstruction : public engine::CustomYieldInstruction, public ITextureLoadInstruction {
public:
    TextureLoadInstruction(std::string uriString, std::string cachePoolName);
    ~TextureLoadInstruction() override;

    const std::string& Uri() const override { return m_Uri; }
    const std::string& CachePoolName() const override { return m_CachePoolName; }
    SharedTexture Texture() override;
    bool keepWaiting() override;
    std::optional<std::string> Error() override;
    bool KeepWaiting() override { return keepWaiting(); }

private:
    void TakeTexture();

    std::string m_Uri;
    std::string m_CachePoolName;
    std::unique_ptr<engine::WebRequest> m_Request;
    // Why no request was made.
    std::string m_RefusedError;
    SharedTexture m_Texture;
    bool m_TextureTaken = false;
};

}  // namespace dirudu
